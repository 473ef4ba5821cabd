// The generator as the build runs it: every clip of the manifest is written, readable, audible
// and as long as the manifest says, byte for byte the same on a second run; nothing is written
// that the manifest does not list.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "synth/levels.hpp"
#include "synth/wav.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// File name -> length in seconds, from the rows of the manifest's table.
std::map<std::string, double> manifestRows() {
    std::map<std::string, double> rows;
    std::ifstream manifest(SFX_MANIFEST_PATH);
    std::string line;
    while (std::getline(manifest, line)) {
        if (line.rfind("| ", 0) != 0 || line.find(".wav |") == std::string::npos) continue;
        std::vector<std::string> cells;
        std::size_t start = 1;
        for (std::size_t bar = line.find('|', start); bar != std::string::npos; bar = line.find('|', start)) {
            std::string cell = line.substr(start, bar - start);
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
            start = bar + 1;
        }
        if (cells.size() >= 3) rows[cells.front()] = std::stod(cells.back());
    }
    return rows;
}

// Returns the exit code, or -1 when the process cannot be started or ends by a signal. argv needs
// writable char pointers, so the two strings must stay alive as locals until the spawn.
int runGenerator(const fs::path& folder) {
    std::string program = SFXGEN_PATH;
    std::string target = folder.string();
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty vector, so two missing files would compare equal;
// the readWavFile check in the test catches that case.
std::vector<char> bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Sfx_Generator, WritesTheManifestsClipsTheSameOnEveryRun) {
    const auto rows = manifestRows();
    ASSERT_FALSE(rows.empty()) << "no table rows in " << SFX_MANIFEST_PATH;

    // The process id keeps parallel runs of the test apart, and the remove_all below clears what
    // an earlier process with the same id may have left.
    const fs::path base = fs::temp_directory_path() / ("sfxgen-test-" + std::to_string(getpid()));
    const fs::path folder = base / "first";
    const fs::path again = base / "second";
    fs::remove_all(base);
    ASSERT_EQ(runGenerator(folder), 0);
    ASSERT_EQ(runGenerator(again), 0);

    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder)) written.insert(entry.path().filename().string());
    std::set<std::string> listed;
    for (const auto& [file, seconds] : rows) listed.insert(file);
    // Comparing whole sets fails both for a listed clip that was not written and for a written
    // file that is not listed.
    EXPECT_EQ(written, listed);

    for (const auto& [file, seconds] : rows) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(bytesOf(folder / file) == bytesOf(again / file)) << "differs between runs";
        const auto sound = sfx::readWavFile(folder / file);
        ASSERT_TRUE(sound.has_value());
        // A length rounded to two decimals is off by up to 0.005 s, which this tolerance admits.
        EXPECT_NEAR(sound->seconds(), seconds, 0.006);
        EXPECT_GT(sfx::gainToDb(sfx::rms(*sound)), -40.0);
    }
    fs::remove_all(base);
}

}  // namespace
