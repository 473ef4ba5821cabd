package org.libsdl.app;

public class SDLActivity extends android.app.Activity {
    @Override
    protected void onCreate(android.os.Bundle savedInstanceState) {}
    @Override
    protected void onDestroy() {}
    protected String[] getLibraries() { return new String[] {"SDL2", "main"}; }
}
