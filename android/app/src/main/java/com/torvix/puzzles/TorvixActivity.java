// The game's activity: SDL's, with the game's libraries and the platform bridge attached.
// SDL turns onPause/onResume/onLowMemory/onDestroy into the SDL_APP_* events the game's window
// handles (pause and save, resume, quit) and keeps the back key for the game (the window sets
// SDL_HINT_ANDROID_TRAP_BACK_BUTTON).
package com.torvix.puzzles;

import android.os.Bundle;

import org.libsdl.app.SDLActivity;

public class TorvixActivity extends SDLActivity {
    @Override
    protected void onCreate(Bundle savedInstanceState) {
        // Before SDL loads libmain.so, whose JNI_OnLoad finds PlatformBridge.
        PlatformBridge.attach(this);
        super.onCreate(savedInstanceState);
    }

    @Override
    protected String[] getLibraries() {
        // SDL_image, SDL_mixer, SDL_ttf and the C++ runtime are linked into libmain.so.
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected void onDestroy() {
        super.onDestroy();
        PlatformBridge.detach(this);
    }
}
