// Command-line parsing for the app executable.
#include "app/CommandLine.h"

#include <cstdio>

namespace app {

// Turns the argument words into an AppOptions and stops at the first bad one with a message for
// the caller. Parsing starts from the default options, so a flag that is absent keeps its default
// and a repeated one takes its last value. Flags such as --help are only recorded here; acting on
// them is left to the caller.
const char* UsageText() {
    return "usage: app [--headless] [--scene NAME] [--data-dir DIR] [--assets DIR] [--seed N]\n"
           "           [--script FILE|-] [--window WxH] [--seconds S] [--list-scenes]\n"
           "           [--capture-nut-levels PREFIX]\n";
}

std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next word whatever it looks like and moves the loop's own index past it, so
        // "--scene --headless" names a scene "--headless" and does not switch headless on.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--list-scenes") {
            o.listScenes = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--capture-nut-levels") {
            if (!value(o.captureNutLevels)) return std::nullopt;
            // An explicit --scene wins in either order: given earlier it is kept here, given later
            // it overwrites this one.
            if (o.scene.empty()) o.scene = "Spindar";
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            try {
                size_t used = 0;
                unsigned long long s = std::stoull(v, &used);
                // stoull stops at the first character that is no digit: "12x" gives 12 with 2 of 3
                // characters used. The throw sends that to the same message as text with no
                // number.
                if (used != v.size()) throw 0;
                o.seed = s;
            } catch (...) {
                error = "--seed needs a non-negative integer, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            try {
                o.seconds = std::stod(v);
            } catch (...) {
                error = "--seconds needs a number";
                return std::nullopt;
            }
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            char tail = 0;
            // The extra %c catches trailing text: "540x960" fills two fields and passes,
            // "540x960p" fills three and is refused. Widths from 90 and heights from 160 are
            // accepted, both up to 8192.
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 90 || h < 160 || w > 8192 ||
                h > 8192) {
                error = "--window needs WxH, e.g. 540x960";
                return std::nullopt;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else {
            // There are no positional arguments, so a bare word ends up here too.
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
