// Labels: bad and extreme strings stay harmless, the texture cache, outline, missing fonts.
#include <string>
#include <vector>

#include "engine/media/ui/Text.h"
#include "engine/media/ui/TextRaster.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

// Checks text from the clean-up of its bytes to the pixels on screen. The UI_Text tests call the
// sanitising, measuring and rasterising functions directly, while the UI_Label tests put a Text
// component on a canvas and look at a rendered frame, its count of rasterizations or its sizes. A
// label gets its defaults from AddLabel and may be changed afterwards; the next frame or size
// query has to take the change into account.
class UI_Label : public HeadlessScene {
protected:
    Text* AddLabel(const std::string& s, Vec2 size = {600, 200}) {
        // Made on first use, so that a test adding several labels, as the edge-case loop does,
        // keeps them under one canvas.
        if (!canvas) canvas = AddCanvas();
        Text* t = AddUi(&canvas->gameObject(), "Label", {540, 960}, size)->AddComponent<Text>();
        t->text = s;
        t->fontSize = 48;
        return t;
    }
    // Number of clearly lit pixels in a box around the centre.
    int LitPixels(const Texture& f, float halfW = 300, float halfH = 100) {
        int n = 0;
        // Samples every second pixel both ways: the default box of 600 x 200 gives 300 x 100 =
        // 30,000 samples.
        for (float y = 960 - halfH; y < 960 + halfH; y += 2)
            for (float x = 540 - halfW; x < 540 + halfW; x += 2) {
                Rgb c = At(f, {x, y});
                // The three channels must add up to more than 300, so a dim grey of 100 each is
                // not counted.
                if (c.r + c.g + c.b > 300) ++n;
            }
        return n;
    }
    Canvas* canvas = nullptr;
};

// A rejected byte becomes one U+FFFD, written EF BF BD, so the cut-short E2 82 yields two marks
// and the three bytes of the surrogate yield three. A valid byte after a bad lead is kept: C3 28
// becomes a mark and a bracket. In the last case the tab turns into a space, while the carriage
// return and the 01 byte vanish.
TEST(UI_Text, SanitizeKeepsValidTextAndMarksInvalidBytes) {
    const std::pair<std::string, std::string> cases[] = {
        {"Level 12", "Level 12"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x89", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x89"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC3\x28", "\xEF\xBF\xBD("},                             // a lead byte without its continuation
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short at the end
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"tab\there\r\nnext\x01", "tab here\nnext"},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(SanitizeUtf8(in), out) << in;
}

TEST(UI_Text, DigitsShareOneWidthSoCountersDoNotJitter) {
    TextRasterDef def;
    def.pixelSize = 48;
    auto width = [&](const char* s) {
        float w = 0, h = 0;
        EXPECT_TRUE(MeasureText(s, def, w, h));
        return w;
    };
    // Both strings have the same length and the same comma, so only the digits could make their
    // widths differ.
    EXPECT_EQ(width("1,111"), width("8,808"));
    EXPECT_EQ(width("Coins 17"), width("Coins 40"));
    def.tabularDigits = false;
    // A font whose digits share one width by design would give equal sums, so the strict
    // comparison is made only if 1 and 8 differ.
    if (width("1") != width("8")) {
        EXPECT_LT(width("1,111"), width("8,808"));  // the font's own widths
    }
}

TEST(UI_Text, ManySizesAndOutlinesDrawTheSameAfterTheirFontsWereClosed) {
    // Only a few fonts stay open; one closed and opened again must give the same glyphs.
    TextRasterDef def;
    def.outline = 3;
    auto raster = [&](int size) {
        def.pixelSize = size;
        TextRaster r = RasterizeText("Level 12", def);
        EXPECT_TRUE(r.fill && r.outline) << size;
        return r;
    };
    TextRaster first = raster(30);
    ASSERT_TRUE(first.fill && first.outline);
    // Copied out, so that the comparison at the end has the bytes of the first pass whatever the
    // 49 sizes in between do.
    const std::vector<uint8_t> fill = first.fill->pixels(), rim = first.outline->pixels();
    for (int size = 31; size < 80; ++size) raster(size);
    TextRaster again = raster(30);
    ASSERT_TRUE(again.fill && again.outline);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
    EXPECT_TRUE(again.fill->pixels() == fill);
    EXPECT_TRUE(again.outline->pixels() == rim);
}

TEST_F(UI_Label, EdgeCaseStringsDrawWithoutCrashing) {
    std::string longWord(10000, 'W');
    std::string longWords;
    for (int i = 0; i < 2000; ++i) longWords += "word ";
    struct Case {
        const char* name;
        std::string text;
        bool wrap;
        // Blank text must leave the box dark, while invalid bytes must still show, because they
        // are replaced by marks and not dropped.
        bool drawsSomething;
    };
    const Case cases[] = {
        {"empty", "", true, false},
        {"spaces", "     ", true, false},
        {"line breaks only", "\n \n\n", true, false},
        {"invalid UTF-8", "\xFF\xFE\xFD", true, true},
        {"ten thousand characters, one word, wrapped", longWord, true, true},
        {"ten thousand characters, one word, unwrapped", longWord, false, true},
        {"ten thousand characters of words", longWords, true, true},
        {"embedded NUL is dropped", std::string("a\0b", 3), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* t = AddLabel(c.text);
        t->wrap = c.wrap;
        auto frame = Frame();
        EXPECT_EQ(LitPixels(*frame) > 0, c.drawsSomething);
        // The labels share one place on screen, so an earlier one left alive would add its pixels
        // to the next case.
        engine.Destroy(&t->gameObject());
        engine.Step(0.016f);
    }
}

TEST_F(UI_Label, TextureIsKeptUntilTextOrSizeChange) {
    Text* t = AddLabel("Level 7");
    Frame();
    Frame();
    EXPECT_EQ(t->rasterizations(), 1);
    t->color = Color(1, 0.8f, 0);  // tinting needs no new texture
    t->color.a = 0.5f;
    Frame();
    EXPECT_EQ(t->rasterizations(), 1);
    t->text = "Level 8";
    Frame();
    EXPECT_EQ(t->rasterizations(), 2);
    t->fontSize = 60;
    Frame();
    EXPECT_EQ(t->rasterizations(), 3);
}

TEST_F(UI_Label, OutlineDrawsADarkRimAroundWhiteGlyphs) {
    Text* t = AddLabel("IIII", {600, 200});
    t->fontSize = 120;
    t->outlineWidth = 6;
    t->outlineColor = Color(0, 0, 0.6f);
    // Grey is about 128 per channel, neither above 230 nor below 40, so the background cannot be
    // counted as glyph or rim.
    AddCamera()->backgroundColor = Color(0.5f, 0.5f, 0.5f);
    auto frame = Frame();
    // Scan the middle row: white strokes, each bordered by the outline colour, on grey.
    int white = 0, rim = 0;
    for (float x = 300; x < 780; x += 1) {
        Rgb c = At(*frame, {x, 960});
        if (c.r > 230 && c.g > 230 && c.b > 230) ++white;
        if (c.r < 40 && c.g < 40 && c.b > 110) ++rim;
    }
    EXPECT_GT(white, 10);
    EXPECT_GT(rim, 10);
}

TEST_F(UI_Label, MissingFontLogsAnErrorAndDrawsNothing) {
    Text* t = AddLabel("Hello");
    t->font = "/nonexistent/font.ttf";
    // Cleared first, so that the error found below was logged by this frame.
    Log::Clear();
    auto frame = Frame();
    EXPECT_EQ(LitPixels(*frame), 0);
    bool logged = false;
    for (auto& line : Log::Last(20))
        if (line.find("[error]") == 0 && line.find("font.ttf") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
}

TEST_F(UI_Label, WrappingKeepsLinesInsideTheRectangle) {
    Text* t = AddLabel("one two three four five six seven", {300, 600});
    t->fontSize = 40;
    Vec2 pref = t->preferredSize();
    EXPECT_LE(pref.x, 300);
    EXPECT_GT(pref.y, 2 * 40);  // several lines
    t->wrap = false;
    // On one line the same words are wider than 300, so the limit above was met by wrapping and
    // not by short text.
    EXPECT_GT(t->preferredSize().x, 300);
}

TEST_F(UI_Label, BestFitShrinksUntilTheTextFits) {
    Text* t = AddLabel("1,234,567,890", {200, 80});
    t->fontSize = 90;
    t->wrap = false;
    t->bestFit = true;
    Frame();
    // The 13 characters share 200 pixels on one line, about 15 each, so a size near 90 cannot fit.
    EXPECT_LT(t->shownFontSize(), 60);
    EXPECT_GE(t->shownFontSize(), t->minFontSize);
}

}  // namespace
}  // namespace testing_render
