// Off a phone: calls the shared library's SDL_main as SDL's activity would, so the phone's
// entry point, its file list and its links are checked on every desktop build.
extern "C" int SDL_main(int argc, char* argv[]);

int main(int argc, char* argv[]) { return SDL_main(argc, argv); }
