// Copying the packaged assets out: once per build's list, again after an update or a start cut
// short, never outside the destination.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "android/src/AssetUnpack.h"

namespace fs = std::filesystem;

namespace {

// Builds a tiny package in a temporary folder and unpacks it with UnpackAssets, whose result and
// output files the tests check. The package's assets.list names what to copy, and a copy of it in
// the destination marks a finished unpack. Each test writes its own list first, since SetUp
// supplies only the two assets.
struct Package : ::testing::Test {
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "unpack-XXXXXX").string();
        root = mkdtemp(t.data());
        apk = root + "/apk";
        out = root + "/files/assets";
        Write(apk + "/Images/a.png", "AAAA");
        Write(apk + "/StreamingAssets/torvixlevels", "levels");
    }
    void TearDown() override { fs::remove_all(root); }
    static void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string root, apk, out;
};

}  // namespace

TEST_F(Package, CopiesOncePerListAndAgainAfterAnUpdate) {
    Write(apk + "/assets.list", "# 1 100\nImages/a.png\nStreamingAssets/torvixlevels\n");
    torvix::UnpackResult first = torvix::UnpackAssets(apk, out);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_TRUE(first.copied);
    // Counts the two listed assets; the line starting with # is not a file.
    EXPECT_EQ(first.files, 2);
    EXPECT_EQ(Read(out + "/StreamingAssets/torvixlevels"), "levels");

    // The edit serves as a marker: a second copy would overwrite it with AAAA.
    Write(out + "/Images/a.png", "changed by hand");
    torvix::UnpackResult again = torvix::UnpackAssets(apk, out);
    EXPECT_TRUE(again.ok);
    EXPECT_FALSE(again.copied);  // the same build: nothing copied
    EXPECT_EQ(Read(out + "/Images/a.png"), "changed by hand");

    Write(apk + "/Images/a.png", "BBBB");
    // The names are the same as before and only the # line differs, which is enough to trigger a
    // new copy.
    Write(apk + "/assets.list", "# 2 200\nImages/a.png\nStreamingAssets/torvixlevels\n");
    torvix::UnpackResult update = torvix::UnpackAssets(apk, out);
    EXPECT_TRUE(update.copied);
    EXPECT_EQ(Read(out + "/Images/a.png"), "BBBB");
}

TEST_F(Package, AStartCutShortCopiesAgain) {
    Write(apk + "/assets.list", "# 1 100\nImages/a.png\nImages/missing.png\n");
    torvix::UnpackResult r = torvix::UnpackAssets(apk, out);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Images/missing.png"), std::string::npos);
    // The list may reach the destination only after every file has; otherwise the next start would
    // take the half-filled folder for complete.
    EXPECT_FALSE(fs::exists(out + "/assets.list"));  // not marked done

    Write(apk + "/Images/missing.png", "now here");
    r = torvix::UnpackAssets(apk, out);
    // The package's list is unchanged here, so it is the absent mark that makes this run copy
    // again.
    EXPECT_TRUE(r.ok && r.copied);
    EXPECT_EQ(Read(out + "/Images/missing.png"), "now here");
}

TEST_F(Package, RefusesPathsThatLeaveTheFolderAndAMissingList) {
    // Covers a climb at the start, an absolute path, a climb in the middle, an empty path part and
    // a backslash.
    for (const char* bad : {"../escape.png", "/etc/passwd", "Images/../../x", "Images//a.png", "a\\b"}) {
        Write(apk + "/assets.list", std::string("# 1\n") + bad + "\n");
        torvix::UnpackResult r = torvix::UnpackAssets(apk, out);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.copied) << bad;
    }
    // With out at files/assets, the first bad path would have landed exactly here.
    EXPECT_FALSE(fs::exists(root + "/files/escape.png"));
    fs::remove(apk + "/assets.list");
    // A missing list is an error that names the file, not an empty package.
    EXPECT_NE(torvix::UnpackAssets(apk, out).error.find("assets.list"), std::string::npos);
}
