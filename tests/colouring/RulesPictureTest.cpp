// The saved-progress model, the preparation steps and the template file format.
#include <gtest/gtest.h>

#include <map>

#include "colouring/rules/ColorComparison.h"
#include "colouring/rules/ColouringKeys.h"
#include "colouring/rules/PictureOrder.h"
#include "colouring/rules/PictureProgress.h"
#include "colouring/rules/SimpleColorEditor.h"
#include "colouring/rules/TemplateFormat.h"

using namespace colouring;

namespace {

// A square layer of one colour at (x, y), size s.
Layer Square(Rgba32 c, float x, float y, float s, const std::string& name = "") {
    Shape sh;
    sh.vertices = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
    // Both triangles share the diagonal from corner 0 to corner 2.
    sh.indices = {0, 1, 2, 0, 2, 3};
    // Nothing derives the bounds here, so they must be kept in step with the corners above.
    sh.bounds = {x, y, s, s};
    sh.fill.color = c;
    return {name, {sh}};
}

// Runs the three preparation steps in the order the editor demands; it fills the template in
// place, so the result is read from `t` and not from the editor. Without a log the messages are
// dropped.
PictureTemplate Prepare(const std::vector<Layer>& layers, std::vector<std::string>* log = nullptr) {
    PictureTemplate t;
    t.drawing.layers = layers;
    SimpleColorEditor ed(t, [log](const std::string& m, bool) {
        if (log) log->push_back(m);
    });
    ed.GenerateColorList();
    ed.TextGenerator();
    ed.Finalize();
    return t;
}

// A colour whose delta E from `base` lies in (lo, hi), found among small channel steps.
Rgba32 AtDistance(Rgba32 base, double lo, double hi) {
    ColorComparison cc;
    for (int dr = 0; dr < 6; ++dr)
        for (int dg = 0; dg < 6; ++dg)
            for (int db = 0; db < 6; ++db) {
                // Channels only step upwards, by at most 5, so a base channel above 250 would wrap
                // round to a small value.
                Rgba32 c{uint8_t(base.r + dr), uint8_t(base.g + dg), uint8_t(base.b + db), 255};
                const double e = cc.CompareTo(base, c);
                // The first match in loop order is returned, which keeps the colour the same on
                // every run. The unchanged base has distance 0 and is rejected as long as `lo` is
                // not negative.
                if (e > lo && e < hi) return c;
            }
    // ADD_FAILURE marks the test as failed but does not stop it, so a colour still has to be
    // returned.
    ADD_FAILURE() << "no colour at that distance";
    return base;
}

struct Store {
    std::map<std::string, int> ints;
    IntReader reader() {
        // The reader holds a pointer to this Store and must not outlive it. It uses find, so
        // reading a missing key yields the default without adding an entry, and later checks on
        // `ints` see only real writes.
        return [this](const std::string& k, int def) {
            auto it = ints.find(k);
            return it == ints.end() ? def : it->second;
        };
    }
    void Write(const PictureProgress::Saved& s) {
        for (auto& [k, v] : s.regions) ints[k] = v;
    }
};

// These three lie far from each other and from black and white, so each one opens its own palette
// entry.
const Rgba32 kRed{220, 40, 40, 255}, kBlue{40, 80, 220, 255}, kGreen{40, 180, 60, 255};

}  // namespace

TEST(ColouringPreparation, PaletteGroupsLabelsAndRoot) {
    std::vector<std::string> log;
    auto t = Prepare({Square(Rgba32::White(), 0, 0, 10), Square(kRed, 0, 0, 2),
                      Square(Rgba32::Black(), 0, 0, 1), Square(kBlue, 4, 0, 3), Square(kRed, 0, 5, 4)},
                     &log);
    // White layer 0 and black layer 2 are paper and outline and get no colour. Red layers 1 and 4
    // share entry 0, and blue layer 3 opens entry 1, in order of first appearance.
    ASSERT_EQ(t.colors.size(), 2u);
    EXPECT_EQ(t.colors[0], kRed);
    EXPECT_EQ(t.colors[1], kBlue);
    ASSERT_EQ(t.groups.size(), 2u);
    EXPECT_EQ(t.groups[0].name, "0");
    EXPECT_EQ(t.groups[0].info.layerIndexs, (std::vector<int>{1, 4}));
    EXPECT_EQ(t.groups[1].info.layerIndexs, (std::vector<int>{3}));
    // Labels run parallel to layerIndexs, so labels[1] belongs to layer 4, the square at (0, 5)
    // with side 4. Its centre is (2, 7) and its scale 4 / 10 = 0.4. The name is the position
    // within the group, while the text is the number of the colour.
    const LabelInfo& l = t.groups[0].labels[1];
    EXPECT_EQ(l.name, "1");
    EXPECT_EQ(l.text, "0");
    EXPECT_FLOAT_EQ(l.x, 2);
    EXPECT_FLOAT_EQ(l.y, 7);
    EXPECT_FLOAT_EQ(l.scale, 0.4f);
    EXPECT_FLOAT_EQ(l.z, 0);                                                 // scale above 0.2357: in front
    // The side of 2 gives scale 0.2, below the limit, so the depth is about 606.
    EXPECT_NEAR(t.groups[0].labels[0].z, 4000 - 4000 * 0.2 / 0.2357, 0.05);  // scale 0.2
    // The root's name is the total number of labels as text: two red and one blue.
    EXPECT_EQ(t.textParentName, "3");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "Color list generated: 2 colours, 3 colouring layers");
}

TEST(ColouringPreparation, EdgeCases) {
    // All black or white: empty palette, no groups, label root "0".
    auto bw = Prepare({Square(Rgba32::Black(), 0, 0, 1), Square(Rgba32::White(), 1, 0, 1),
                       Square({1, 1, 1, 255}, 2, 0, 1)});
    // The third square, (1, 1, 1), is not pure black, but its delta E from black is only about
    // 0.3, so it counts as outline too.
    EXPECT_TRUE(bw.colors.empty());
    EXPECT_TRUE(bw.groups.empty());
    EXPECT_EQ(bw.textParentName, "0");

    // Delta E 1.5 shares a colour; more than 2 apart gets its own.
    const Rgba32 near = AtDistance(kGreen, 1.3, 1.7), far = AtDistance(kGreen, 2.2, 4.0);
    auto merged = Prepare({Square(kGreen, 0, 0, 1), Square(near, 1, 0, 1), Square(far, 2, 0, 1)});
    ASSERT_EQ(merged.colors.size(), 2u);
    EXPECT_EQ(merged.groups[0].info.layerIndexs, (std::vector<int>{0, 1}));
    EXPECT_EQ(merged.groups[1].info.layerIndexs, (std::vector<int>{2}));

    // A layer exactly at the offset from its nearest colour still gets a label there.
    ColorComparison cc;
    PictureTemplate t;
    t.drawing.layers = {Square(kGreen, 0, 0, 1), Square(far, 1, 0, 1)};
    SimpleColorEditor ed(t);
    // The offset is set to the exact distance, before the palette is built. Both steps must treat
    // "equal to the offset" as a match: if the palette step merged the layer but the label step
    // left it out, the region would have no label and the picture could never be finished.
    ed.colorOffset = cc.CompareTo(kGreen, far);
    ed.GenerateColorList();
    ed.TextGenerator();
    ed.Finalize();
    ASSERT_EQ(t.colors.size(), 1u);
    EXPECT_EQ(t.groups[0].info.layerIndexs, (std::vector<int>{0, 1}));
    EXPECT_EQ(t.textParentName, "2");
}

TEST(ColouringPreparation, OrderGuardsAndSecondRun) {
    std::vector<std::string> log;
    PictureTemplate t;
    t.drawing.layers = {Square(kRed, 0, 0, 1), Square(kBlue, 1, 0, 1)};
    SimpleColorEditor ed(t, [&](const std::string& m, bool) { log.push_back(m); });
    // Called too early, both steps only log what is missing. The same editor is used again below,
    // so a refused call must not block a later run in the right order.
    ed.TextGenerator();
    ed.Finalize();
    EXPECT_EQ(log, (std::vector<std::string>{"Kindly Generate Color List Before Doing This",
                                             "Kindly Generate Text List Before Doing This"}));
    ed.GenerateColorList();
    ed.TextGenerator();
    ASSERT_EQ(t.groups.size(), 2u);
    // Marks a label by hand: if the second run rebuilt the groups, this text would be back to "0".
    t.groups[0].labels[0].text = "kept";
    log.clear();
    ed.TextGenerator();  // the second run does nothing
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(t.groups.size(), 2u);
    EXPECT_EQ(t.groups[0].labels[0].text, "kept");

    PictureTemplate empty;
    std::vector<std::string> elog;
    SimpleColorEditor e2(empty, [&](const std::string& m, bool) { elog.push_back(m); });
    e2.GenerateColorList();
    ASSERT_EQ(elog.size(), 1u);
    EXPECT_NE(elog[0].find("no layers"), std::string::npos);
}

TEST(ColouringProgress, StartOverResumeAndSave) {
    // Layer 3 is listed in both groups: one region, counted once in ColoredLayers.
    auto t = Prepare(
        {Square(kRed, 0, 0, 1), Square(kBlue, 1, 0, 1), Square(kRed, 2, 0, 1), Square(kBlue, 3, 0, 1)});
    // The extra listing needs all three edits: the layer index, its label at the same position,
    // and the label total raised from 4 to 5. Group 0 now lists layers 0, 2 and 3, and group 1
    // lists 1 and 3.
    t.groups[0].info.layerIndexs.push_back(3);
    t.groups[0].labels.push_back({"2", "0", 3, 0, 0, 0.1f});
    t.textParentName = "5";
    Store store;
    // Keys read picture-group-layer. Layer 2 has no key and layer 1 has a stored 0; both must
    // count as not coloured.
    store.ints = {{"9-0-0", 1}, {"9-0-3", 1}, {"9-1-3", 1}, {"9-1-1", 0}};

    // Start over: everything white, keys untouched until the save, which writes 0 everywhere.
    PictureProgress fresh(9, t);
    // With `false` the stored values are ignored, so even regions saved as 1 come back uncoloured.
    for (int g = 0; g < fresh.groupCount(); ++g)
        for (auto [r, coloured] : fresh.WhitenGroup(g, false, store.reader())) EXPECT_FALSE(coloured) << r;
    EXPECT_EQ(store.ints["9-0-0"], 1);
    EXPECT_EQ(fresh.Fraction(), 0);
    auto saved = fresh.SaveLayersColorInformation(fresh.Fraction(), 0);
    EXPECT_EQ(saved.percentage, 0);
    EXPECT_EQ(saved.percentageKey, "Image_Percentage9");
    // One entry per listing, not per layer: layer 3 is saved as both 9-0-3 and 9-1-3.
    EXPECT_EQ(saved.regions.size(), 5u);
    for (auto& [k, v] : saved.regions) EXPECT_EQ(v, 0) << k;

    // Resume: labels hidden for keys equal to 1, ColoredLayers without duplicates.
    PictureProgress resumed(9, t);
    int counts = 0;
    // The callback runs once for each label that is hidden, here three times, with layer 3
    // reported in both groups.
    resumed.ReteriveLayersColorInformation(store.reader(), [&](int, int, const CountDownResult& r) {
        EXPECT_TRUE(r.counted);
        ++counts;
    });
    EXPECT_EQ(counts, 3);
    EXPECT_FALSE(resumed.labelActive(0, 0));
    EXPECT_TRUE(resumed.labelActive(0, 1));
    // The second argument is the position within the group, not the layer: (0, 2) and (1, 1) are
    // both layer 3.
    EXPECT_FALSE(resumed.labelActive(0, 2));
    EXPECT_FALSE(resumed.labelActive(1, 1));
    EXPECT_EQ(resumed.remaining(0), 1);
    EXPECT_EQ(resumed.totalLayers(), 2);
    EXPECT_EQ(resumed.ColoredLayers(), (std::vector<int>{0, 3}));
    // Whitening each group is also what brings totalLayersCounter up to 5, so it has to come
    // before Fraction is read.
    for (int g = 0; g < resumed.groupCount(); ++g) resumed.WhitenGroup(g, true, store.reader());
    EXPECT_EQ(resumed.totalLayersCounter(), 5);
    // The 2 matches the distinct layers in ColoredLayers, while the 5 counts every listing, layer
    // 3 twice; hence 2 / 5 and not 3 / 5.
    EXPECT_FLOAT_EQ(resumed.Fraction(), 2.0f / 5.0f);
    auto s2 = resumed.SaveLayersColorInformation(resumed.Fraction(), 3);
    EXPECT_FLOAT_EQ(s2.percentage, 40);
    EXPECT_EQ(s2.modeKey, "9_SeletedMode");
    EXPECT_EQ(s2.mode, 3);
    std::map<std::string, int> m(s2.regions.begin(), s2.regions.end());
    EXPECT_EQ(m["9-0-0"], 1);
    EXPECT_EQ(m["9-0-2"], 0);
    EXPECT_EQ(m["9-1-3"], 1);
}

TEST(ColouringProgress, FullyColouredResumeCompletesWhileLoading) {
    auto t = Prepare({Square(kRed, 0, 0, 1), Square(kBlue, 1, 0, 1), Square(kRed, 2, 0, 1)});
    Store store;
    store.ints = {{"4-0-0", 1}, {"4-0-2", 1}, {"4-1-1", 1}};
    PictureProgress p(4, t);
    std::vector<std::pair<int, CountDownResult>> seen;
    p.ReteriveLayersColorInformation(store.reader(), [&](int g, int, const CountDownResult& r) {
        seen.push_back({g, r});
    });
    ASSERT_EQ(seen.size(), 3u);
    // Labels are restored group by group. The first red one leaves another open, the second
    // finishes group 0, and the single blue one finishes both its group and the picture.
    EXPECT_FALSE(seen[0].second.groupFinished);
    EXPECT_TRUE(seen[1].second.groupFinished);
    EXPECT_FALSE(seen[1].second.pictureComplete);
    EXPECT_TRUE(seen[2].second.groupFinished);
    EXPECT_TRUE(seen[2].second.pictureComplete);
    EXPECT_EQ(p.totalLayers(), 0);
    EXPECT_FALSE(p.CountDown(0, 0).counted);  // hidden labels never count twice
}

TEST(ColouringTemplateFormat, RoundTripAndDamage) {
    auto t = Prepare({Square(kRed, 0.5f, 0, 1), Square(kBlue, 1, 0.25f, 2)});
    t.drawing.bounds = {0, 0, 3, 3};
    const std::string text = WriteTemplate(t);
    std::string err;
    auto back = ReadTemplate(text, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(back->colors, t.colors);
    EXPECT_EQ(back->textParentName, "2");
    ASSERT_EQ(back->drawing.layers.size(), 2u);
    // Vertices are compared exactly. Coordinates such as 0.25 and 2.25 have exact binary forms, so
    // the written text must bring back the very same floats.
    EXPECT_EQ(back->drawing.layers[1].shapes[0].vertices, t.drawing.layers[1].shapes[0].vertices);
    EXPECT_EQ(back->drawing.layers[1].shapes[0].indices, t.drawing.layers[1].shapes[0].indices);
    EXPECT_EQ(back->groups[1].info.layerIndexs, t.groups[1].info.layerIndexs);
    EXPECT_FLOAT_EQ(back->groups[0].labels[0].scale, 0.1f);

    auto damage = [&](const std::string& from, const std::string& to) {
        std::string s = text;
        // Each case alters the first match in a fresh copy of the text. The search is checked so
        // that a change in the written format shows up here, instead of leaving the case with
        // nothing to damage.
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        std::string e;
        EXPECT_FALSE(ReadTemplate(s, &e)) << from;
        EXPECT_FALSE(e.empty());
    };
    // Index 9 points past the square's four vertices, and layer 7 in the next case past the two
    // layers. Both are still valid JSON, so the reader has to check ranges itself.
    damage("\"t\":[0,1,2", "\"t\":[0,1,9");
    damage("\"layerIndexs\":[1]", "\"layerIndexs\":[7]");
    damage("\"format\":1", "\"format\":2");
    // Replaces the opening brace of the whole document, which makes it malformed JSON.
    damage("{", "[");
    EXPECT_FALSE(ReadTemplate(""));
}

TEST(ColouringPictureOrder, PositionsAndLocks) {
    auto lists = ParseImageLists(R"({"countryName":"Default","categories":[{"categoryName":"All",
        "imagesList":[5,9,2,7],"voxelsList":[]}]})");
    ASSERT_TRUE(lists);
    // Positions count from 0 in list order: in 5, 9, 2, 7 picture 2 stands at position 2. An
    // absent picture gives -1, which the lock rule below treats as locked.
    EXPECT_EQ(ListPosition(*lists, 2), 2);
    EXPECT_EQ(ListPosition(*lists, 42), -1);
    // The lock depends on the position in the list, not on the picture's number: 0, 1 and 4 are
    // open, the others tried here are locked.
    for (auto [pos, locked] : std::vector<std::pair<int, bool>>{
             {0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {6, true}, {11, true}, {-1, true}})
        EXPECT_EQ(IsLockedPosition(pos), locked) << pos;
    EXPECT_EQ(ParseImageLists(WriteImageLists(*lists))->categories[0].imagesList,
              lists->categories[0].imagesList);
}
