// colourprep: prepares colouring templates from SVG drawings.
//   colourprep IN.svg OUT.json            one picture
//   colourprep --dir SVGDIR OUTDIR        every N.svg of a folder to OUTDIR/N.json
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Preparation.h"
#include "colouring/rules/TemplateFormat.h"

namespace fs = std::filesystem;

namespace {
// Converts one SVG, or every .svg directly inside a folder, into template JSON files. PrepareFile
// reads the whole input, passes the text to PrepareSvg and writes the template only if that
// succeeds; main picks the mode from the arguments and turns the results into an exit code.
bool PrepareFile(const fs::path& in, const fs::path& out) {
    std::ifstream f(in, std::ios::binary);
    if (!f) {
        std::cerr << in << ": cannot be read\n";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    colourprep::PrepareOptions o;
    // Only messages flagged as errors are printed, with the file name so they can be told apart in
    // a folder run.
    o.log = [&](const std::string& m, bool err) {
        if (err) std::cerr << in.filename().string() << ": " << m << "\n";
    };
    std::string error;
    auto t = colourprep::PrepareSvg(ss.str(), o, &error);
    if (!t) {
        std::cerr << in << ": " << error << "\n";
        return false;
    }
    std::ofstream w(out, std::ios::binary);
    w << colouring::WriteTemplate(*t);
    if (!w) {
        std::cerr << out << ": cannot be written\n";
        return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--dir") {
        fs::create_directories(argv[3]);
        int failed = 0, done = 0;
        for (const auto& e : fs::directory_iterator(argv[2])) {
            if (e.path().extension() != ".svg") continue;
            ++done;
            // A failed picture is counted and the run goes on, but one failure is enough to make
            // the exit code 1; wrong usage returns 2.
            if (!PrepareFile(e.path(), fs::path(argv[3]) / (e.path().stem().string() + ".json"))) ++failed;
        }
        std::cout << "prepared " << done - failed << " of " << done << " pictures\n";
        return failed ? 1 : 0;
    }
    if (argc == 3) return PrepareFile(argv[1], argv[2]) ? 0 : 1;
    std::cerr << "usage: colourprep IN.svg OUT.json | colourprep --dir SVGDIR OUTDIR\n";
    return 2;
}
