// The game executable: builds the engine and services, registers the scenes, runs the loop or a script.
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Textures and shapes are large blocks: keep them in their own mappings so freeing one gives
    // its memory back at once (glibc otherwise raises this threshold after the first large free
    // and serves later ones from a heap that does not shrink).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    app::AppHost host(*options);
    if (options->listScenes) {
        for (auto& s : host.engine().SceneNames()) std::printf("%s\n", s.c_str());
        return 0;
    }
    if (!host.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!options->script.empty()) {
        if (options->script == "-") return host.RunScript(std::cin, std::cout);
        std::ifstream in(options->script);
        if (!in) {
            std::fprintf(stderr, "cannot read script %s\n", options->script.c_str());
            return 1;
        }
        return host.RunScript(in, std::cout);
    }
    return host.RunInteractive();
}
