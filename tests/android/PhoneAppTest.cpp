// The phone entry point (libmain.so's SDL_main, built here as phone_app) run as a process the
// way the activity starts it: no --assets, so it unpacks the packaged list from its working
// folder (the APK's assets on a phone) into its files folder, and keeps preferences there.
// The player colours a region, the app goes to the background and is then killed, as phones do:
// the next start resumes the picture with that region coloured.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// phone_app with its standard input and output on pipes: one command a line, one answer a line.
class Phone {
public:
    Phone(const std::string& cwd, const std::string& dataDir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, in[1]);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
        std::vector<std::string> words = {PHONE_APP, "--headless", "--data-dir", dataDir, "--script", "-"};
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, PHONE_APP, &fa, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("spawn");
        posix_spawn_file_actions_destroy(&fa);
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Phone() {
        if (to_) fclose(to_);
        if (from_) fclose(from_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // Opens a colouring picture and waits until it has loaded, as the player would.
    json OpenPicture(const std::string& command) {
        json open = Run(command);
        if (!open.value("ok", false)) return open;
        for (int i = 0; i < 200; ++i) {
            json r = Run("coloring regions");
            if (r.value("loaded", false)) return r;
            Run("frames 1");
        }
        return json{{"ok", false}, {"error", "the picture did not load"}};
    }
    json Run(const std::string& command) {
        std::fprintf(to_, "%s\n", command.c_str());
        std::fflush(to_);
        std::string line;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
        return line.empty() ? json{{"ok", false}, {"error", "no answer (the app ended)"}} : json::parse(line);
    }
    // The phone ends a backgrounded app without warning.
    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

// A folder that stands for the APK's assets: the build's assets and the list Gradle would write.
std::string PackageLikeGradle(const std::string& root) {
    const fs::path apk = fs::path(root) / "apk";
    fs::create_directories(apk);
    std::ofstream list(apk / "assets.list");
    list << "# 1 test\n";
    for (const auto& e : fs::directory_iterator(BUILD_ASSETS)) {
        const std::string name = e.path().filename().string();
        if (name == "CMakeFiles" || e.path().extension() == ".cmake") continue;
        fs::create_symlink(e.path(), apk / name);
    }
    // Gradle adds the system's fonts (a phone has none).
    fs::create_directories(apk / "fonts");
    for (const char* font : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
        if (!fs::exists(font)) continue;
        fs::create_symlink(font, apk / "fonts" / fs::path(font).filename());
        list << "fonts/" << fs::path(font).filename().string() << "\n";
    }
    for (const auto& e : fs::recursive_directory_iterator(BUILD_ASSETS)) {
        const std::string rel = fs::relative(e.path(), BUILD_ASSETS).string();
        if (!e.is_regular_file() || rel.rfind("CMakeFiles", 0) == 0 || e.path().extension() == ".cmake")
            continue;
        list << rel << "\n";
    }
    return apk.string();
}

}  // namespace

TEST(PhoneApp, UnpacksItsAssetsAndKeepsProgressAcrossAKillInTheBackground) {
    std::string t = (fs::temp_directory_path() / "phone-XXXXXX").string();
    const std::string root = mkdtemp(t.data());
    const std::string apk = PackageLikeGradle(root), files = root + "/files";
    int g = -1, k = -1;
    {
        Phone phone(apk, files);
        json first = phone.Run("dump / 0");
        ASSERT_TRUE(first["ok"].get<bool>()) << first.dump();
        EXPECT_TRUE(fs::exists(files + "/assets/assets.list"));
        EXPECT_TRUE(fs::exists(files + "/preferences.sqlite3"));
        EXPECT_TRUE(fs::exists(files + "/assets/fonts/Comfortaa-Bold.ttf") ||
                    fs::exists(files + "/assets/fonts/DejaVuSans-Bold.ttf"));

        json regions = phone.OpenPicture("coloring open 1");
        ASSERT_TRUE(regions["ok"].get<bool>()) << regions.dump();
        ASSERT_FALSE(regions["regions"].empty());
        g = regions["regions"][0]["group"];
        k = regions["regions"][0]["label"];
        ASSERT_TRUE(
            phone.Run("coloring colour " + std::to_string(g) + " " + std::to_string(k))["ok"].get<bool>());
        EXPECT_FALSE(phone.Run("pref get Image_Percentage1")["set"].get<bool>());  // not saved yet

        ASSERT_TRUE(phone.Run("lifecycle background")["ok"].get<bool>());
        EXPECT_TRUE(phone.Run("pref get Image_Percentage1")["set"].get<bool>());
        phone.Kill();
    }
    {
        Phone phone(apk, files);
        json regions = phone.OpenPicture("coloring open 1 resume");
        ASSERT_TRUE(regions["ok"].get<bool>()) << regions.dump();
        bool coloured = false;
        for (const json& r : regions["regions"])
            if (r["group"] == g && r["label"] == k) coloured = r["coloured"].get<bool>();
        EXPECT_TRUE(coloured) << regions.dump();
    }
    fs::remove_all(root);
}
