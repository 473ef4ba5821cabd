// Resource loading: missing files, path escapes, hostile JSON, persistent folder, loaders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AudioFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/render/Texture.h"
#include "engine/media/resources/ObjectLoaders.h"
#include "engine/media/resources/PngPicture.h"
#include "engine/media/resources/Resources.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// A scratch folder with assets/, assets/streaming/ and data/, made the current resource roots.
struct ResourceFixture : ::testing::Test {
    // Every file a test makes lives under this folder, which is new for each test because gtest
    // builds a fresh fixture object per test.
    fs::path root;
    // The asset root is shared by the whole process, so the old value is kept here for TearDown to
    // put back.
    std::string oldAssets;

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/resources-test-XXXXXX";
        root = mkdtemp(pattern);
        // Only the asset folders are made here. data/ is left out so that the persistent tests can
        // see it appear on demand.
        fs::create_directories(root / "assets" / "streaming");
        // Must be read before the next call replaces it.
        oldAssets = Resources::assetRoot();
        Resources::SetAssetRoot((root / "assets").string());
        Resources::SetStreamingAssetsPath("");
        Resources::SetPersistentDataPath((root / "data").string());
    }
    void TearDown() override {
        Resources::SetAssetRoot(oldAssets);
        Resources::SetPersistentDataPath("");
        fs::remove_all(root);
        Log::SetEcho(true);
    }
    // The path is relative to the scratch root, not to assets/, so a test can also put a file
    // outside the asset folder. Missing parent folders are made first, since opening the stream
    // would not create them.
    void Write(const fs::path& rel, const std::string& text) {
        fs::path p = root / rel;
        fs::create_directories(p.parent_path());
        // Binary mode keeps the bytes exactly as given. The stream is a temporary, so it is
        // flushed and closed by the end of this statement and the file can be read straight away.
        std::ofstream(p, std::ios::binary) << text;
    }
    // Searches the newest 200 lines for a substring. A match may come from an earlier step of the
    // same test, so loops over several cases clear the log before each one.
    static bool Logged(const std::string& part) {
        for (auto& line : Log::Last(200))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// Empty subclasses, because TEST_F takes the suite name from the fixture type: each group gets its
// own name while sharing one set-up.
struct Resources_Load : ResourceFixture {};
struct Resources_Path : ResourceFixture {};
struct Resources_Json : ResourceFixture {};
struct Resources_Persistent : ResourceFixture {};
struct Resources_Objects : ResourceFixture {};
}  // namespace

TEST_F(Resources_Load, MissingResourcesAreLoggedAndEmpty) {
    // A folder with no file of that name beside it, for the "is a folder" check further down.
    fs::create_directories(root / "assets" / "levels");
    // Some loaders return an optional and others a pointer. Each lambda turns its own kind of
    // empty result into true, so one loop can check them all.
    const std::vector<std::pair<const char*, std::function<bool()>>> loaders = {
        {"text", [] { return !Resources::LoadText("nope").has_value(); }},
        {"bytes", [] { return !Resources::LoadBytes("nope.bin").has_value(); }},
        {"json", [] { return !Resources::LoadJson("nope").has_value(); }},
        {"texture", [] { return Resources::LoadTexture("nope") == nullptr; }},
        {"clip", [] { return Resources::LoadClip("nope") == nullptr; }},
        {"streaming", [] { return !Resources::LoadStreamingText("nope").has_value(); }},
        {"streaming path", [] { return !Resources::StreamingAssetPath("nope").has_value(); }},
    };
    for (const auto& [what, empty] : loaders) {
        SCOPED_TRACE(what);
        // Without this, the message from the previous loader would satisfy the checks for the next
        // one.
        Log::Clear();
        EXPECT_TRUE(empty());
        // The closing quote is left out on purpose: "nope" and "nope.bin" both match this
        // beginning.
        EXPECT_TRUE(Logged("resource \"nope"));
        EXPECT_TRUE(Logged("not found in"));
    }
    EXPECT_FALSE(Resources::LoadText("levels").has_value());
    EXPECT_TRUE(Logged("is a folder"));

    // Present but not what it claims to be: still an empty result with a reason.
    Write("assets/pics/fake.png", "not a picture");
    EXPECT_EQ(Resources::LoadTexture("pics/fake"), nullptr);
    EXPECT_TRUE(Logged("is not a readable image"));
    // Starts with the RIFF tag, but bytes 8 to 11 read "nons" where a wave file has "WAVE", so a
    // check of the first four bytes alone would not be enough.
    Write("assets/sounds/fake.wav", "RIFF....nonsense");
    EXPECT_EQ(Resources::LoadClip("sounds/fake"), nullptr);
}

namespace {
// Takes ints so that values above 127 can be listed without a narrowing error. Appending one char
// at a time also keeps zero bytes, where building from a C string would stop at the first.
std::string Bytes(std::initializer_list<int> b) {
    std::string out;
    for (int c : b) out += static_cast<char>(c);
    return out;
}
// The first bytes of a PNG whose header states w x h pixels (nothing after it decodes).
std::string PngHeader(uint32_t w, uint32_t h) {
    // Writes the number with its highest byte first, as PNG stores it: 4097 becomes 0, 0, 16, 1.
    auto be = [](uint32_t v) {
        return Bytes({int(v >> 24), int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)});
    };
    return Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'}) + be(w) +
           be(h) + Bytes({8, 6, 0, 0, 0, 0, 0, 0, 0});
}
// A 1 x 1 24-bit BMP: a picture SDL_image reads, in a format the game does not ship.
std::string OnePixelBmp() {
    return Bytes({'B', 'M', 58,   0,    0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1,    0,
                  0,   0,   1,    0,    0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0x13, 0x0B,
                  0,   0,   0x13, 0x0B, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0});
}
}  // namespace

TEST_F(Resources_Load, PicturesArePngOnlyWithinTheSizeLimitChecked) {
    // A picture wider than the limit, as a real (small) PNG: refused from its header.
    ASSERT_TRUE(Texture::Create(kMaxPictureSide + 1, 1)->SavePNG((root / "assets" / "wide.png").string()));
    Write("assets/bmp.png", OnePixelBmp());
    // The file ends right after its header, so the size message can only come from the stated
    // numbers. Checking them first also avoids asking for a buffer of 2,080,374,784 squared
    // pixels.
    Write("assets/claims-huge.png", PngHeader(2'080'374'784u, 2'080'374'784u));
    // Breaks two rules at once, a zero width and a height over the limit. The expected reason
    // shows that the empty picture is what gets reported.
    Write("assets/no-width.png", PngHeader(0, 2'080'374'784u));
    // 4 x 4 passes the size check, so this one gets as far as decoding and fails there for lack of
    // data.
    Write("assets/cut.png", PngHeader(4, 4));
    Write("assets/short.png", Bytes({0x89, 'P', 'N', 'G'}));
    struct Case {
        const char* path;
        const char* reason;
    };
    // The reasons spell the limit out as 4096, so a change to kMaxPictureSide has to be followed
    // here.
    const Case cases[] = {
        {"wide", "over the limit of 4096 pixels a side"},
        {"bmp", "not a PNG file"},
        {"claims-huge", "over the limit of 4096 pixels a side"},
        {"no-width", "holds no picture"},
        {"cut", "a damaged PNG"},
        {"short", "not a PNG file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Log::Clear();
        EXPECT_EQ(Resources::LoadTexture(c.path), nullptr);
        // On a failure the newest log line is printed, which shows the reason that was given
        // instead.
        EXPECT_TRUE(Logged(c.reason)) << (Log::Last(1).empty() ? "" : Log::Last(1)[0]);
    }
    // The largest allowed side still loads.
    ASSERT_TRUE(Texture::Create(kMaxPictureSide, 1)->SavePNG((root / "assets" / "widest.png").string()));
    auto widest = Resources::LoadTexture("widest");
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->width(), kMaxPictureSide);
}

TEST_F(Resources_Load, FilesLoadWithOrWithoutTheirExtension) {
    Write("assets/notes/hello.txt", "hi there");
    // Saved without an extension, so the streaming lookups below have to accept the bare name as
    // it stands.
    Write("assets/streaming/torvixlevels", "{\"1\": {}}");
    auto picture = Texture::Create(3, 2, Color::Clear());
    // In a 3 x 2 picture this is the top right corner. A load that flipped either axis would move
    // the red pixel and fail the check below.
    picture->SetPixel(2, 1, Color::RGB8(255, 0, 0));
    fs::create_directories(root / "assets" / "Spindar Levels");
    ASSERT_TRUE(picture->SavePNG((root / "assets" / "Spindar Levels" / "3.png").string()));
    auto wav = audio_test::MakeWav(8000, 1, 16, 0.25f);
    Write("assets/sounds/tone.wav", std::string(wav.begin(), wav.end()));

    EXPECT_EQ(Resources::LoadText("notes/hello"), "hi there");
    EXPECT_EQ(Resources::LoadText("notes/hello.txt"), "hi there");
    auto texture = Resources::LoadTexture("Spindar Levels/3");
    ASSERT_NE(texture, nullptr);
    // The name is the last part of the path without folder or extension.
    EXPECT_EQ(texture->name, "3");
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->GetPixel(2, 1), Color::RGB8(255, 0, 0));  // pixel access, y from the bottom
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0.0f);
    auto clip = Resources::LoadClip("sounds/tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);

    auto bundle = Resources::StreamingAssetPath("torvixlevels");
    ASSERT_TRUE(bundle.has_value());
    EXPECT_EQ(fs::path(*bundle), root / "assets" / "streaming" / "torvixlevels");
    EXPECT_EQ(Resources::LoadStreamingText("torvixlevels"), "{\"1\": {}}");

    // Written after hello.txt and in the order b, a, while the expected list runs a, b, hello: the
    // result is sorted by name, not by age.
    Write("assets/notes/b.json", "{}");
    Write("assets/notes/a.txt", "");
    EXPECT_EQ(Resources::List("notes"), (std::vector<std::string>{"a.txt", "b.json", "hello.txt"}));
    // The filter is given without its dot.
    EXPECT_EQ(Resources::List("notes", "txt"), (std::vector<std::string>{"a.txt", "hello.txt"}));
}

// A GPU renderer lets a picture's decoded pixels go after the upload; a later read (a capture, a
// hit test) must decode the same picture again, even once the file has changed on disk.
TEST_F(Resources_Load, PicturesLetTheirPixelsGoAndDecodeTheSameAgain) {
    // Half-transparent blue, so the comparisons below also cover alpha and not just colour.
    auto picture = Texture::Create(5, 3, Color::RGB8(0, 0, 255, 128));
    picture->SetPixel(4, 2, Color::RGB8(255, 0, 0));
    const fs::path file = root / "assets" / "pic.png";
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(picture->SavePNG(file.string()));
    struct Case {
        const char* loader;
        std::shared_ptr<Texture> texture;
    };
    // All three textures are loaded while the file is still a picture. This table must stay above
    // the write that replaces the file.
    const Case cases[] = {{"Resources::LoadTexture", Resources::LoadTexture("pic")},
                          {"Texture::Load", Texture::Load(file.string())},
                          {"LoadPngFile", LoadPngFile(file.string(), kMaxPictureSide, nullptr)}};
    // The path now holds plain text, so decoding again from disk would fail. The pixels can only
    // come back from what the texture kept of the original.
    Write("assets/pic.png", "changed since");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loader);
        ASSERT_NE(c.texture, nullptr);
        // A copy, not a reference, because the texture's own buffer is about to be released.
        const std::vector<uint8_t> before = c.texture->pixels();
        EXPECT_EQ(before, picture->pixels());
        ASSERT_TRUE(c.texture->ReleasePixels());
        EXPECT_FALSE(c.texture->pixelsResident());
        // Reading a pixel is enough to bring the whole picture back; the caller doesn't have to
        // ask for a decode.
        EXPECT_EQ(c.texture->GetPixel(4, 2), Color::RGB8(255, 0, 0));
        EXPECT_EQ(c.texture->pixels(), before);
        // Written to, the pixels are the only copy and stay.
        c.texture->SetPixel(0, 0, Color::White());
        // Decoding again would lose the white pixel just written, so the release has to be refused
        // and report false.
        EXPECT_FALSE(c.texture->ReleasePixels());
        EXPECT_EQ(c.texture->GetPixel(0, 0), Color::White());
    }
    std::string error;
    EXPECT_EQ(Texture::Load((root / "none.png").string(), &error), nullptr);
    EXPECT_NE(error.find("cannot read image"), std::string::npos) << error;
}

// Replacing every pixel keeps the size, takes the new source, and refuses a buffer of another size.
TEST(Texture_Pixels, ReplacedPixelsCarryTheirSource) {
    // 2 x 1 pixels at four bytes each make a buffer of 8 bytes, the only size ReplacePixels may
    // accept here.
    auto t = Texture::Create(2, 1, Color::Black());
    const std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255};
    EXPECT_FALSE(t->ReplacePixels({1, 2, 3}));
    // The refused buffer of 3 bytes must leave the old pixels as they were.
    EXPECT_EQ(t->GetPixel(0, 0), Color::Black());
    // The callback is the source: it makes the pixels again after a release. It captures red by
    // value, so it doesn't depend on the local variable.
    ASSERT_TRUE(t->ReplacePixels(red, [red] { return red; }));
    ASSERT_TRUE(t->ReleasePixels());
    EXPECT_EQ(t->pixels(), red);
    // This also has to drop the earlier callback. If it stayed, a release would succeed and the
    // next read would bring back red in place of these transparent pixels.
    ASSERT_TRUE(t->ReplacePixels(std::vector<uint8_t>(8, 0)));  // no source: nothing could make them
    EXPECT_FALSE(t->ReleasePixels());
    EXPECT_EQ(t->GetPixel(1, 0).a, 0.0f);
}

TEST_F(Resources_Path, PathsMayNotLeaveTheirFolder) {
    // Sits right beside assets/ and data/, so "../secret.txt" from either folder names a file that
    // exists. An empty result therefore comes from the refusal and not from a missing file.
    Write("secret.txt", "outside the assets");
    Write("assets/inside.txt", "fine");
    struct Case {
        const char* path;
        const char* reason;
    };
    // Backslashes count as separators and a drive letter as absolute, whatever the platform.
    // "sub/.." is refused although it would only lead back to the folder itself.
    const std::vector<Case> refused = {
        {"../secret.txt", "climb out"}, {"a/../../secret.txt", "climb out"},
        {"sub/..", "climb out"},        {"..\\secret.txt", "climb out"},
        {"/etc/passwd", "absolute"},    {"\\secret.txt", "absolute"},
        {"C:/secret.txt", "absolute"},  {"", "empty"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        Log::Clear();
        EXPECT_FALSE(Resources::IsSafeRelativePath(c.path));
        EXPECT_FALSE(Resources::LoadText(c.path).has_value());
        EXPECT_TRUE(Logged(c.reason));
        EXPECT_FALSE(Resources::WritePersistentText(c.path, "overwritten?"));
        EXPECT_FALSE(Resources::ReadPersistentText(c.path).has_value());
    }
    // The write attempts above aimed at this very file through data/../secret.txt, so its contents
    // show that none of them got through.
    std::ifstream untouched(root / "secret.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(untouched), {}), "outside the assets");

    // Most of these files don't exist: the check looks at the text of the path only. In "a..b" the
    // dots are part of a name, so only a whole ".." part counts as climbing.
    for (const char* ok : {"inside.txt", "./inside.txt", "deep/er/file", "names with spaces/3", "a..b"})
        EXPECT_TRUE(Resources::IsSafeRelativePath(ok)) << ok;
    EXPECT_EQ(Resources::LoadText("./inside.txt"), "fine");
}

TEST_F(Resources_Json, MalformedAndDeepDocumentsAreRefused) {
    // Builds arrays inside arrays: nest(3) is "[[[]]]".
    auto nest = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
    };
    // Depth 65 is the first one refused, and depth 64 is accepted below the loop. The 200000 case
    // would risk exhausting the stack in a parser that recursed without a limit.
    const std::vector<std::pair<std::string, const char*>> bad = {
        {"{", "parse error"},
        {"[1, 2", "parse error"},
        {"{\"a\": }", "parse error"},
        {"nul", "parse error"},
        {"", "parse error"},
        {"{\"a\": 1} trailing", "parse error"},
        {nest(kMaxJsonDepth + 1), "nested deeper than 64"},
        {nest(200000), "nested deeper than 64"},
    };
    for (const auto& [text, reason] : bad) {
        // Shortened because the deepest document is 400,000 characters long.
        SCOPED_TRACE(text.substr(0, 20));
        Log::Clear();
        // The second argument is the label that the log line is expected to carry.
        JsonParseResult r = ParseJson(text, "input.json");
        EXPECT_FALSE(r.value.has_value());
        EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
        EXPECT_TRUE(Logged("JSON \"input.json\""));
    }
    EXPECT_TRUE(ParseJson(nest(kMaxJsonDepth), "edge").value.has_value());

    // Through the loader: a broken file is an empty result, a good one parses.
    Write("assets/levels/broken.json", "{\"level\": [1, 2,}");
    Write("assets/levels/good.json", "{\"level\": 7}");
    EXPECT_FALSE(Resources::LoadJson("levels/broken").has_value());
    EXPECT_TRUE(Logged("levels/broken"));
    auto good = Resources::LoadJson("levels/good");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(JsonValue(*good, "level", 0), 7);
}

TEST_F(Resources_Json, LookupsNeverThrowOrInsert) {
    // Each lookup below uses a default that differs from the stored value, so a fallback can't be
    // mistaken for a hit.
    const nlohmann::json doc = nlohmann::json::parse(R"({"n": 5, "big": 5000000000, "neg": -1, "f": 2.5,
                                                         "s": "text", "b": true, "list": [10, 20]})");
    EXPECT_EQ(JsonValue(doc, "n", 0), 5);
    EXPECT_EQ(JsonValue(doc, "missing", 42), 42);
    EXPECT_EQ(JsonValue(doc, "s", 0), 0);               // wrong type
    EXPECT_EQ(JsonValue(doc, "f", 0), 0);               // a fraction is not an integer
    // Cut down to 32 bits the value would come out as 705032704, a plausible but wrong number; the
    // default is returned instead.
    EXPECT_EQ(JsonValue<int32_t>(doc, "big", -7), -7);  // out of range, not wrapped
    EXPECT_EQ(JsonValue<int64_t>(doc, "big", -7), 5000000000);
    // A plain conversion of -1 would give 4294967295.
    EXPECT_EQ(JsonValue<uint32_t>(doc, "neg", 9u), 9u);
    EXPECT_FLOAT_EQ(JsonValue(doc, "f", 0.0f), 2.5f);
    // An integer may be read as a float, though a fraction may not be read as an integer.
    EXPECT_FLOAT_EQ(JsonValue(doc, "n", 0.0f), 5.0f);
    EXPECT_EQ(JsonValue(doc, "s", "none"), "text");
    EXPECT_EQ(JsonValue(doc, "n", "none"), "none");
    EXPECT_EQ(JsonValue(doc, "b", false), true);
    // Numbers aren't taken for truth values: 5 gives the default, not true.
    EXPECT_EQ(JsonValue(doc, "n", false), false);

    const nlohmann::json* list = JsonFind(doc, "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*JsonAt(*list, 1), 20);
    EXPECT_EQ(JsonAt(*list, 2), nullptr);
    EXPECT_EQ(JsonFind(*list, "n"), nullptr);  // not an object
    EXPECT_EQ(JsonAt(doc, 0), nullptr);        // not an array
    EXPECT_EQ(doc.size(), 7u);                 // nothing was added by the misses
}

TEST_F(Resources_Persistent, OverrideHoldsTheFilesWrittenAtomically) {
    fs::path data = root / "data";
    EXPECT_EQ(Resources::persistentDataPath(), data.string());
    EXPECT_TRUE(fs::is_directory(data));  // made on first use
    EXPECT_FALSE(Resources::ReadPersistentText("saves/progress.json").has_value());

    // The saves folder doesn't exist yet, so the write has to make it. The second write then
    // replaces the whole file.
    ASSERT_TRUE(Resources::WritePersistentText("saves/progress.json", "{\"level\": 3}"));
    ASSERT_TRUE(Resources::WritePersistentText("saves/progress.json", "{\"level\": 4}"));
    EXPECT_EQ(Resources::ReadPersistentText("saves/progress.json"), "{\"level\": 4}");
    std::vector<std::string> files;
    for (auto& e : fs::directory_iterator(data / "saves")) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"progress.json"});  // no temporary left behind

    // Elsewhere, by the --data-dir override.
    Resources::SetPersistentDataPath((root / "other").string());
    EXPECT_FALSE(Resources::ReadPersistentText("saves/progress.json").has_value());
    EXPECT_EQ(Resources::PersistentPath("x.png"), (root / "other" / "x.png").string());
}

TEST_F(Resources_Persistent, DefaultFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, because a later change to the environment may invalidate the
    // pointers from getenv. The pointers themselves still tell an unset variable from an empty
    // one.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(Resources::DefaultPersistentDataPath(), "/data/xdg/TorvixPuzzles");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, so the result is the same as with
    // the variable unset.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Resources::DefaultPersistentDataPath(), "/home/player/.local/share/TorvixPuzzles");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Resources::DefaultPersistentDataPath(), "/home/player/.local/share/TorvixPuzzles");

    // XDG_DATA_HOME has just been unset, so it needs no else branch. HOME still holds the test
    // value and has to be removed if it wasn't set before.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(Resources_Objects, TheLongestMatchingPrefixBuildsTheObject) {
    Engine engine;
    std::vector<std::string> calls;
    // Makes a loader that notes its tag and the path it was given. The tag is captured by value
    // because the outer call has returned by the time the loader runs.
    auto loader = [&calls](const char* tag) {
        return [&calls, tag](Engine& e, const std::string& path, GameObject* parent) {
            calls.push_back(std::string(tag) + ":" + path);
            return e.CreateObject(path, parent);
        };
    };
    // The shorter prefix is registered first and also matches the toy path, so the choice can't
    // rest on being first in line.
    Resources::RegisterObjectLoader("Bubblix Set/", loader("set"));
    Resources::RegisterObjectLoader("Bubblix Set/Toys/", loader("toys"));

    GameObject* toy = Resources::LoadObject(engine, "Bubblix Set/Toys/3");
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->name, "Bubblix Set/Toys/3");
    auto* parent = engine.CreateObject("holder");
    EXPECT_EQ(Resources::LoadObject(engine, "Bubblix Set/Stickers/1", parent)->parent(), parent);
    // Loaders receive the full path with the prefix still on it.
    EXPECT_EQ(calls, (std::vector<std::string>{"toys:Bubblix Set/Toys/3", "set:Bubblix Set/Stickers/1"}));

    EXPECT_EQ(Resources::LoadObject(engine, "Elsewhere/1"), nullptr);
    EXPECT_TRUE(Logged("no loader is registered"));
    // This begins with a registered prefix, yet the call count stays at 2: the path is refused
    // before a loader runs.
    EXPECT_EQ(Resources::LoadObject(engine, "Bubblix Set/../../x"), nullptr);
    EXPECT_EQ(calls.size(), 2u);

    // Registrations outlive the test, and these loaders hold a reference to the local list of
    // calls, so they have to go before it does.
    Resources::UnregisterObjectLoader("Bubblix Set/");
    Resources::UnregisterObjectLoader("Bubblix Set/Toys/");
    EXPECT_FALSE(Resources::HasObjectLoader("Bubblix Set/Toys/3"));
}
