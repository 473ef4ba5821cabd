// levelgen: writes the screw puzzle's level bundle, and on request a report and previews.
//   levelgen OUT_FILE [--report] [--preview DIR]
#include <cstdio>
#include <fstream>
#include <string>

#include "Generator.h"
#include "Preview.h"
#include "screwsort/rules/LevelBundleWriter.h"

// Runs the generator once and spends its result in a fixed order: errors to stderr, previews,
// report, then the bundle. Previews and the report come before the error check, so they can still
// be used to look into a run that failed. The exit code is 2 for a missing output path, 1 for
// generation errors or a failed write, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: levelgen OUT_FILE [--report] [--preview DIR]\n");
        return 2;
    }
    const std::string out = argv[1];
    bool report = false;
    std::string previewDir;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--report")
            report = true;
        else if (a == "--preview" && i + 1 < argc)
            previewDir = argv[++i];
    }
    const levelgen::Generation g = levelgen::GenerateAll();
    for (const std::string& e : g.errors) std::fprintf(stderr, "levelgen: %s\n", e.c_str());
    if (!previewDir.empty())
        for (const screwsort::LevelTemplate& level : g.levels)
            levelgen::WritePreviewPng(level, previewDir + "/level" + level.name + ".png");
    if (!previewDir.empty()) levelgen::WritePreviewSheet(g.levels, previewDir + "/sheet.png");
    if (report) {
        std::printf("level layers plates screws stars colours boxes bar blocked winrate nodes attempt\n");
        for (const levelgen::LevelReport& r : g.reports)
            std::printf("%5d %6d %6d %6d %5d %7d %5d %3d %7d %7.2f %5zu %7d\n", r.number, r.layers, r.plates,
                        r.screws, r.starScrews, r.colors, r.boxes, r.waitingSlots, r.blockedAtStart,
                        r.casualWinRate, r.solverNodes, r.attempt);
    }
    // Leaving before the stream is opened keeps an existing bundle untouched, because opening an
    // ofstream truncates the file.
    if (!g.errors.empty()) return 1;
    std::ofstream file(out, std::ios::binary);
    file << screwsort::WriteBundleText(g.levels);
    // A failed open also ends up here, since writing to an unopened stream leaves it in a failed
    // state.
    if (!file) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
