// Links, share, gallery and installed apps: refused schemes, no shell, safe file names.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Files.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using platform::CheckLinkAddress;
using platform::DesktopDevice;
using platform::DesktopDeviceConfig;
using platform::ScriptedDevice;
using platform_test::LogCapture;
using platform_test::TempDir;

namespace {

// Returns an empty string if the file cannot be opened. Binary mode and no line splitting, so the
// result can be compared byte for byte.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Not a complete image, only a few bytes. The tests pass because sharing and saving store the
// bytes as given and do not decode them.
const std::vector<std::uint8_t> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};

}  // namespace

TEST(PlatformLinks, RefusedAddresses) {
    struct Case {
        std::string address;
        std::string why;  // a fragment of the reason
    };
    const std::vector<Case> cases = {
        {"javascript:alert(1)", "not allowed"},
        {"JavaScript:alert(1)", "not allowed"},
        {"file:///etc/passwd", "not allowed"},
        {"data:text/html,hi", "not allowed"},
        {"ftp://example.com/x", "not allowed"},
        {"intent://scan/#Intent;scheme=zxing;end", "not allowed"},
        {"https://example.com/a b", "whitespace"},
        {"https://example.com/\nrm -rf", "whitespace"},
        {"https://example.com/\tx", "whitespace"},
        {"https://example.com/\x7f", "control"},
        {" https://example.com", "whitespace"},
        {"", "empty"},
        {"-h", "starts with '-'"},
        {"--help", "starts with '-'"},
        {"-https://example.com", "starts with '-'"},
        {"example.com", "no scheme"},
        {":nothing", "no scheme"},
        {"1http://x", "no valid scheme"},
        {"http:/example.com", "needs a host"},
        {"https://", "needs a host"},
        {"https:///path", "needs a host"},
        {"mailto:", "recipient"},
        {"market:details", "store link"},
        {"https://exämple.com", "non-ASCII"},
        {"https://example.com/" + std::string(5000, 'a'), "longer than"},
    };
    for (const auto& c : cases) {
        const std::string why = CheckLinkAddress(c.address);
        // A wrongly allowed address gives an empty reason, which contains none of the fragments,
        // so it fails here too.
        EXPECT_NE(why.find(c.why), std::string::npos)
            << "address \"" << c.address << "\" gave \"" << why << "\"";
    }
}

// An empty answer means allowed. The upper-case HTTPS entry shows that the scheme is compared
// without regard to case, and the store and app schemes are let through beside the web ones.
TEST(PlatformLinks, AllowedAddresses) {
    for (const std::string& address : std::vector<std::string>{
             "https://play.google.com/store/apps/details?id=com.torvix.puzzles",
             "http://example.com",
             "HTTPS://EXAMPLE.COM/Path?q=1#top",
             "https://www.facebook.com/torvix",
             "mailto:support@example.com?subject=Hello%20there",
             "market://details?id=com.torvix.puzzles",
             "amzn://apps/android?p=com.torvix.puzzles",
             "itms-apps://itunes.apple.com/app/id123456",
             "fb://page/123456789",
         }) {
        EXPECT_EQ(CheckLinkAddress(address), "") << address;
    }
}

TEST(PlatformLinks, RefusedLinkIsLoggedAndRecorded) {
    LogCapture log;
    TempDir dir;
    // The fields are the data folder, headless, the pictures folder, the opener program and the
    // installed packages. Headless is off, so the refusal comes from the address check and not
    // from the headless mode.
    DesktopDevice device({dir.path(), /*headless=*/false, "", "/nonexistent/opener", {}});
    EXPECT_FALSE(device.OpenLink("javascript:alert(1)"));
    EXPECT_TRUE(log.Contains("link refused")) << log.All();
    const auto rec = device.Recorded();
    // Refused links are recorded as well, with opened set to false, so the record lists attempts
    // and not only successes.
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0]["opened"], false);
    EXPECT_EQ(rec[0]["address"], "javascript:alert(1)");
}

// The opener gets the address as its one argument, byte for byte: a shell
// would have run the $(...) and the backquotes.
TEST(PlatformLinks, AddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    LogCapture log;
    TempDir dir;
    const std::string out = dir / "opener-args.txt";
    const std::string pwned = dir / "pwned";
    const std::string opener = dir / "fake-opener";
    {
        // The inner block closes the script before it is run. Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream script(opener);
        // The script writes the argument count and the first argument to a temporary name and then
        // moves it into place. The loop below waits for the final name and so cannot read a
        // half-written file.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out << ".tmp'\nmv '" << out << ".tmp' '"
               << out << "'\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    DesktopDevice device({dir.path(), /*headless=*/false, "", opener, {}});
    // Whitespace would be refused by the address check, so ${IFS} stands in for it: a shell would
    // expand it to a blank and run touch. The quotes at the end would also upset a command line
    // pasted together as text.
    const std::string address = "https://example.com/?a=$(touch${IFS}" + pwned + ")&b=`touch${IFS}" + pwned +
                                "`;touch${IFS}" + pwned + "|x'\"";
    // The address has to pass the check, otherwise the opener would never run and the missing file
    // at the end would prove nothing.
    ASSERT_EQ(CheckLinkAddress(address), "");
    ASSERT_TRUE(device.OpenLink(address));
    // OpenLink does not wait for the opener to finish, so the test polls for the result for up to
    // 10 s. The steady clock is not affected by changes to the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(out)) << "the opener did not run";
    // One argument, then the address unchanged. A split address would give a higher count, and an
    // expanded one would give different text.
    EXPECT_EQ(ReadAll(out), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists(pwned));
}

TEST(PlatformLinks, MissingOpenerIsLoggedAndAnswersFalse) {
    LogCapture log;
    TempDir dir;
    DesktopDevice device({dir.path(), /*headless=*/false, "", "no-such-opener-program", {}});
    // The address is fine and only the program is missing. The failure to start it has to come
    // back to the caller as false and not be lost in a child process.
    EXPECT_FALSE(device.OpenLink("https://example.com"));
    EXPECT_TRUE(log.Contains("cannot start no-such-opener-program")) << log.All();
}

TEST(PlatformLinks, HeadlessRecordsWithoutOpening) {
    LogCapture log;
    TempDir dir;
    DesktopDevice device({dir.path(), /*headless=*/true, "", "/nonexistent/opener", {}});
    // The opener path does not exist, so a true answer shows that headless mode does not try to
    // start it. The address check still applies, as the next line shows.
    EXPECT_TRUE(device.OpenLink("market://details?id=com.example"));
    EXPECT_FALSE(device.OpenLink("file:///etc/passwd"));
    const auto rec = device.Recorded();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(
        rec[0],
        (nlohmann::json{{"type", "link"}, {"address", "market://details?id=com.example"}, {"opened", true}}));
    EXPECT_EQ(rec[1]["opened"], false);
    EXPECT_FALSE(log.Contains("cannot start"));
}

TEST(PlatformFiles, CallerNamesCannotLeaveTheirFolder) {
    TempDir dir;
    // Path separators, dots alone, a NUL byte, an empty name, a hidden file and a line break. The
    // length 8 is given for the name with the NUL because the text would otherwise end there.
    for (const std::string& name :
         std::vector<std::string>{"../../etc/passwd", "..", ".", "/etc/passwd", "a/../../b", "..\\..\\x",
                                  std::string("nul\0byte", 8), "", "...", ".hidden", "line\nbreak.png"}) {
        const std::string safe = platform::SanitiseFileName(name);
        EXPECT_FALSE(safe.empty());
        EXPECT_EQ(safe.find('/'), std::string::npos) << safe;
        EXPECT_EQ(safe.find('\0'), std::string::npos);
        EXPECT_NE(safe.front(), '.') << safe;
        // Works on the path text alone and resolves any "..". The parent must still be the data
        // folder, which proves that the name is a single component that does not climb out.
        const fs::path joined = (fs::path(dir.path()) / safe).lexically_normal();
        EXPECT_EQ(joined.parent_path(), fs::path(dir.path()).lexically_normal()) << name << " -> " << safe;
    }
    // Ordinary names come back unchanged, with their spaces, dashes and colons.
    EXPECT_EQ(platform::SanitiseFileName("Torvix Puzzles_2025-01-31_12-00-00.png"),
              "Torvix Puzzles_2025-01-31_12-00-00.png");
    EXPECT_EQ(platform::SanitiseFileName("31-01-2025_12:00:00_screenshot.png"),
              "31-01-2025_12:00:00_screenshot.png");
    // 304 characters have to shrink to at most 200. The cut is taken from the stem, because losing
    // ".png" would leave a file that other programs don't recognise.
    const std::string longName = std::string(300, 'a') + ".png";
    const std::string cut = platform::SanitiseFileName(longName);
    EXPECT_LE(cut.size(), 200u);
    EXPECT_EQ(cut.substr(cut.size() - 4), ".png");
}

TEST(PlatformShare, WritesTheImageInTheDataFolderAndRecords) {
    LogCapture log;
    TempDir dir;
    DesktopDevice device({dir.path(), /*headless=*/true, "", "/nonexistent/opener", {}});
    const auto first = device.ShareImage(kPng, "screenshot.png", "Torvix Puzzles", "Color, Relax ...");
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.path, (fs::path(dir.path()) / "screenshot.png").string());
    // One byte longer than the first image, so the comparison below can tell the new content from
    // the old.
    std::vector<std::uint8_t> second = kPng;
    second.push_back(42);
    ASSERT_TRUE(device.ShareImage(second, "screenshot.png", "Torvix Puzzles", "again").ok);
    const std::string bytes = ReadAll(first.path);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), second)
        << "the second share replaces the file";

    // The folders in the name are dropped or made harmless, and the share still succeeds inside
    // the data folder. The check after the next one looks at the place where the raw name would
    // have led.
    const auto escaped = device.ShareImage(kPng, "../../escape.png", "s", "t");
    ASSERT_TRUE(escaped.ok);
    EXPECT_EQ(fs::path(escaped.path).parent_path(), fs::path(dir.path()));
    EXPECT_FALSE(fs::exists(fs::path(dir.path()).parent_path().parent_path() / "escape.png"));

    const auto rec = device.Recorded();
    // Three shares so far, all successful. The empty image is tried only after this list was
    // taken, so the count says nothing about it.
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[0]["type"], "share");
    EXPECT_EQ(rec[0]["subject"], "Torvix Puzzles");
    EXPECT_EQ(rec[0]["text"], "Color, Relax ...");
    EXPECT_EQ(rec[0]["bytes"], kPng.size());
    EXPECT_FALSE(device.ShareImage({}, "empty.png", "s", "t").ok);
}

TEST(PlatformGallery, HeadlessSavesUnderTheDataFolderInTheAppAlbum) {
    LogCapture log;
    TempDir dir;
    DesktopDevice device({dir.path(), /*headless=*/true, "", "/nonexistent/opener", {}});
    const std::string name = "Torvix Puzzles_" + platform::LocalTimeText("%Y-%m-%d_%H-%M-%S") + ".png";
    const auto r = device.SaveToGallery(kPng, "Torvix Puzzles", name);
    EXPECT_TRUE(r.granted);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(r.path, (fs::path(dir.path()) / "gallery" / "Torvix Puzzles" / name).string());
    EXPECT_EQ(ReadAll(r.path).size(), kPng.size());
    // Both the album and the file name come from the caller, so both are cleaned. Two levels above
    // the saved file is the gallery folder, which means that the album became one plain folder
    // name.
    const auto escaped = device.SaveToGallery(kPng, "../..", "../../x.png");
    EXPECT_EQ(fs::path(escaped.path).parent_path().parent_path(), fs::path(dir.path()) / "gallery");
}

TEST(PlatformGallery, PicturesFolderThatCannotTakeTheFileIsNotGranted) {
    LogCapture log;
    TempDir dir;
    // A regular file in the middle of the path makes the folder impossible to create, even for
    // root.
    std::ofstream(dir / "file") << "x";
    DesktopDevice device({dir.path(), /*headless=*/false, dir / "file/Pictures", "/nonexistent/opener", {}});
    const auto r = device.SaveToGallery(kPng, "Torvix Puzzles", "a.png");
    // A folder that cannot be written is reported as permission not granted, so callers handle it
    // the same way as a refusal by the player.
    EXPECT_FALSE(r.granted);
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(log.Contains("gallery save failed")) << log.All();

    // The same save with a usable path. Neither Pictures nor the album folder exists yet, so both
    // have to be created on the way.
    DesktopDevice ok({dir.path(), /*headless=*/false, dir / "Pictures", "/nonexistent/opener", {}});
    const auto saved = ok.SaveToGallery(kPng, "Torvix Puzzles", "a.png");
    EXPECT_TRUE(saved.granted);
    EXPECT_TRUE(fs::exists(dir / "Pictures/Torvix Puzzles/a.png"));
}

TEST(PlatformGallery, PicturesFolderFollowsXdgUserDirs) {
    EXPECT_EQ(platform::PicturesDirFrom("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ana"),
              "/home/ana/Bilder");
    // Comments, other folders and leading blanks are skipped, and an absolute path is used as it
    // stands, without the home folder.
    EXPECT_EQ(
        platform::PicturesDirFrom(
            "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/data/pics\"\n", "/home/ana"),
        "/data/pics");
    // With no setting the answer is the Pictures folder under home. The two cases below end there
    // too, since home itself and a relative path are not accepted as settings.
    EXPECT_EQ(platform::PicturesDirFrom("", "/home/ana"), "/home/ana/Pictures");
    EXPECT_EQ(platform::PicturesDirFrom("XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ana"), "/home/ana/Pictures")
        << "a pictures folder equal to home means none is set";
    EXPECT_EQ(platform::PicturesDirFrom("XDG_PICTURES_DIR=\"relative\"\n", "/home/ana"),
              "/home/ana/Pictures");
    // Without a home folder there is nothing to build on, so the answer is empty and not
    // "/Pictures" at the root.
    EXPECT_EQ(platform::PicturesDirFrom("", ""), "");
}

TEST(PlatformInstalledApps, ListComesFromTheSetting) {
    TempDir dir;
    DesktopDevice device({dir.path(), true, "", "xdg-open", {"com.facebook.katana", "com.amazon.venezia"}});
    EXPECT_TRUE(device.IsInstalled("com.facebook.katana"));
    // Names are compared whole: the beginning of an installed package's name does not count as
    // installed.
    EXPECT_FALSE(device.IsInstalled("com.facebook"));
    EXPECT_EQ(device.InstalledPackages().size(), 2u);
}

TEST(PlatformDeviceScripted, RecordsEverythingAndAnswersAsSet) {
    LogCapture log;
    ScriptedDevice device;
    EXPECT_FALSE(device.IsInstalled("com.facebook.katana"));
    device.SetInstalledPackages({"com.facebook.katana"});
    EXPECT_TRUE(device.IsInstalled("com.facebook.katana"));

    EXPECT_TRUE(device.OpenLink("https://example.com"));
    // The scripted device applies the address check too, so game code tested against it meets the
    // same refusals as on the desktop.
    EXPECT_FALSE(device.OpenLink("-h"));
    EXPECT_TRUE(device.ShareImage(kPng, "screenshot.png", "subject", "text").ok);
    EXPECT_EQ(device.LastImage(), kPng);
    EXPECT_TRUE(device.SaveToGallery(kPng, "Torvix Puzzles", "p.png").granted);
    // Permission can be withdrawn between calls. It affects the next save only; the earlier one
    // stays recorded as granted.
    device.SetGalleryPermission(false);
    const auto refused = device.SaveToGallery(kPng, "Torvix Puzzles", "q.png");
    EXPECT_FALSE(refused.granted);
    EXPECT_FALSE(refused.saved);

    const auto rec = device.Recorded();
    // Two links, one share and two gallery saves. The refused link and the refused save each take
    // a place in the list, in the order of the calls.
    ASSERT_EQ(rec.size(), 5u);
    EXPECT_EQ(rec[0]["type"], "link");
    EXPECT_EQ(rec[1]["opened"], false);
    EXPECT_EQ(rec[2]["type"], "share");
    EXPECT_EQ(rec[3]["type"], "gallery");
    EXPECT_EQ(rec[3]["path"], "gallery/Torvix Puzzles/p.png");
    EXPECT_EQ(rec[4]["granted"], false);
}
