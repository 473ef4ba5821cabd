// The symbol SDL's Java activity calls in libmain.so, on SDL's own thread.
#include <string>
#include <vector>

#include "android/src/PhoneApp.h"

extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char* argv[]);

extern "C" int SDL_main(int argc, char* argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return torvix::RunPhoneApp(std::move(args));
}
