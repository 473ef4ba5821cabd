// The game reads its shipped content: every toy number has its template (built into a toy with
// one material per group and pressable bubbles) and its menu picture, the stickers and surfaces
// load; a missing or damaged template is skipped for another toy while the game plays on.
#include <filesystem>
#include <map>
#include <fstream>
#include <random>

#include "BubblixScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/resources/ObjectLoaders.h"
#include "engine/media/resources/Resources.h"
#include "popit/BubblixContent.h"
#include "popit/Pop.h"
#include "popit/PopitColorList.h"
#include "popit/ToyFactory.h"

using namespace bubblixtest;
namespace fs = std::filesystem;

// Checks the content loaders against the shipped files, then against a copy of the assets with
// most templates broken. The same template is read two ways, as a design and as a built toy, and
// the two must agree on bubbles, groups and materials. Loading goes through the shared asset root
// in Resources, which DamagedToys redirects for its lifetime, so it has to exist before the scene
// that should see the damage is loaded. The last test follows texture ownership through shared and
// weak pointers.
TEST(BubblixContent, EveryToyNumberHasATemplateAndAPicture) {
    GameHarness g("Bubblix");
    for (int n = 0; n < popit::rules::kTotalToys; ++n) {
        const std::string path = "Bubblix Set/Prefabs/" + std::to_string(n);
        eng::GameObject* toy = eng::Resources::LoadObject(g.engine(), path);
        ASSERT_NE(toy, nullptr) << n;
        auto design = popit::LoadToyDesign(path);
        ASSERT_TRUE(design) << n;
        EXPECT_EQ(toy->GetComponentsInChildren<popit::Pop>(true).size(), design->bubbles.size()) << n;
        auto* settings = toy->GetComponent<popit::PopitColorList>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->toyNumber, n);
        // Colours, child objects and body submeshes must match in number, since a group's index is
        // used for all three.
        EXPECT_EQ(int(settings->colors.size()), int(toy->childCount())) << "one colour per group";
        auto* body = toy->GetComponent<eng::MeshRenderer3D>();
        ASSERT_TRUE(body && body->mesh);
        EXPECT_EQ(body->mesh->submeshes.size(), settings->colors.size()) << "one material per group";
        auto bubble = toy->GetComponentsInChildren<popit::Pop>(true)
                          .front()
                          ->gameObject()
                          .GetComponent<eng::MeshRenderer3D>();
        ASSERT_TRUE(bubble && bubble->mesh);
        // Index 0 means that the bubble's mesh has a blend shape of this name and that it comes
        // first.
        EXPECT_EQ(bubble->mesh->BlendShapeIndex("pressed"), 0);
        auto picture = popit::ToyPicture(n);
        ASSERT_TRUE(picture && picture->texture);
        // Each built toy is removed before the next, so they do not pile up in the one running
        // game.
        g.engine().Destroy(toy);
    }
    // A number without content gives null from both loaders rather than some other toy.
    EXPECT_EQ(eng::Resources::LoadObject(g.engine(), "Bubblix Set/Prefabs/36"), nullptr);
    EXPECT_EQ(popit::ToyPicture(36), nullptr);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(popit::StickerTexture(i)) << i;
        eng::Material surface = popit::SurfaceMaterial(i);
        EXPECT_TRUE(surface.texture) << i;
        EXPECT_GT(surface.shininess, 1) << i;
    }
    EXPECT_GT(popit::SurfaceMaterial(1).specular, popit::SurfaceMaterial(7).specular)
        << "gold shines, velvet not";
}

TEST(BubblixContent, TheBodysColourBandsMeetInStraightLines) {
    // A band's colour reaches half-way to the next row of another group; no triangle of the body
    // may straddle that height, or the border shows as a zigzag.
    GameHarness g("Bubblix");
    for (int n = 0; n < popit::rules::kTotalToys; ++n) {
        auto design = popit::LoadToyDesign("Bubblix Set/Prefabs/" + std::to_string(n));
        ASSERT_TRUE(design) << n;
        // The map sorts the rows by height, so std::next is the neighbouring row above. emplace
        // keeps the group of the first bubble met at a height.
        std::map<float, int> rowGroup;
        for (const auto& b : design->bubbles) rowGroup.emplace(b.y, b.group);
        std::vector<float> borders;
        // Neighbouring rows of different groups give a border half-way between them: group 0 at
        // 0.2 and group 1 at 0.4 give 0.3. Neighbours of the same group give none.
        for (auto it = rowGroup.begin(); std::next(it) != rowGroup.end(); ++it)
            if (it->second != std::next(it)->second)
                borders.push_back((it->first + std::next(it)->first) / 2);
        ASSERT_FALSE(borders.empty()) << n;
        auto mesh = popit::BodyMesh(*design);
        int straddling = 0, misplaced = 0;
        for (size_t group = 0; group < mesh->submeshes.size(); ++group) {
            const auto& tris = mesh->submeshes[group];
            for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                float lo = 1e9f, hi = -1e9f, mid = 0;
                for (int k = 0; k < 3; ++k) {
                    const float y = mesh->vertices[size_t(tris[t + k])].y;
                    lo = std::min(lo, y), hi = std::max(hi, y), mid += y / 3;
                }
                // Adds one for each border that the triangle crosses by more than the tolerance on
                // both sides. With a border at 0.3, heights from 0.25 to 0.35 count, while 0.3 to
                // 0.4 only touches it and does not.
                for (float b : borders) straddling += lo < b - 1e-4f && hi > b + 1e-4f;
                // The group of the row nearest the triangle's middle.
                auto nearest = std::min_element(rowGroup.begin(), rowGroup.end(), [&](auto& a, auto& b) {
                    return std::abs(a.first - mid) < std::abs(b.first - mid);
                });
                // The submesh number is the group number, so a triangle whose nearest row belongs
                // to another group would be drawn in the wrong colour.
                misplaced += nearest->second != int(group);
            }
        }
        EXPECT_EQ(straddling, 0) << "toy " << n;
        EXPECT_EQ(misplaced, 0) << "toy " << n;
    }
}

namespace {

// A copy of the game's assets (links to the real files) where only toys `keep` have their
// templates; of the rest, some are missing and some damaged in different ways.
class DamagedToys {
public:
    // The original root is saved first and the switch comes last, because the whole copy is made
    // by reading from the original.
    explicit DamagedToys(std::set<int> keep) : original_(eng::Resources::assetRoot()) {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("bubblix-assets-" + std::to_string(rd()) + std::to_string(rd()));
        const fs::path set = fs::path(original_) / "Bubblix Set";
        fs::create_directories(dir_ / "Bubblix Set" / "Prefabs");
        // Everything beside "Bubblix Set" is linked whole. That folder must be a real one, as its
        // Prefabs differ. The targets are made absolute because a relative link would be resolved
        // from the new folder.
        for (const auto& entry : fs::directory_iterator(original_))
            if (entry.path().filename() != "Bubblix Set")
                fs::create_directory_symlink(fs::absolute(entry.path()), dir_ / entry.path().filename());
        for (const char* sub : {"Images", "Stickers", "ProjectionShaders"})
            fs::create_directory_symlink(fs::absolute(set / sub), dir_ / "Bubblix Set" / sub);
        for (int n = 0; n < popit::rules::kTotalToys; ++n) {
            const std::string name = std::to_string(n) + ".json";
            const fs::path to = dir_ / "Bubblix Set" / "Prefabs" / name;
            // Kept toys skip the damage below whatever their remainder is; 5 and 22 would
            // otherwise be cut short and altered.
            if (keep.count(n)) {
                fs::create_symlink(fs::absolute(set / "Prefabs" / name), to);
                continue;
            }
            std::ifstream in(set / "Prefabs" / name);
            std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // The remainder spreads the kinds of damage over the toys: 0 and 4 are missing, 1 and
            // 9 cut short, 2 and 6 altered, 3 and 7 unreadable.
            switch (n % 4) {
                case 0:  // missing
                    break;
                case 1:  // cut short
                    std::ofstream(to) << text.substr(0, text.size() / 2);
                    break;
                case 2: {  // a bubble moved off the toy
                    nlohmann::json j = nlohmann::json::parse(text);
                    // The file remains valid JSON with all its fields, so parsing alone cannot
                    // reject it; the bubble's position has to be checked.
                    j["bubbles"][0]["x"] = 1.9;
                    std::ofstream(to) << j.dump();
                    break;
                }
                default:  // not JSON at all
                    std::ofstream(to) << "\x89PNG garbage";
            }
        }
        eng::Resources::SetAssetRoot(dir_.string());
    }
    // The root goes back before the folder is deleted, so it never names a folder that is gone.
    // remove_all deletes the links without following them, which leaves the real assets alone, and
    // the error code keeps a failed removal from throwing out of the destructor.
    ~DamagedToys() {
        eng::Resources::SetAssetRoot(original_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    std::string original_;
    fs::path dir_;
};

}  // namespace

TEST(BubblixContent, MissingOrDamagedTemplatesAreSkippedForAnotherToy) {
    GameHarness g("Home", 7);
    // Made after the harness, while Home is showing, and before the Bubblix scene loads its first
    // toy. Being declared later, it is also destroyed first, so the root is restored while the
    // game still lives.
    DamagedToys folder({5, 22});
    g.Ok("scene Bubblix");
    ASSERT_TRUE(Ready(g));
    // Three toys are played with only two sound templates, so the game has to go on choosing among
    // those two and bring one back.
    for (int toy = 0; toy < 3; ++toy) {
        json game = Game(g);
        EXPECT_TRUE(game["toy"] == 5 || game["toy"] == 22) << game["toy"];
        EXPECT_TRUE(game["Next_Model"] == 5 || game["Next_Model"] == 22)
            << "the next picture shows a sound toy";
        EXPECT_FALSE(Bubbles(g).empty()) << "a toy is on screen";
        PlayToy(g);
    }
    EXPECT_EQ(Game(g)["totalModelPlayed"], 3);
    bool logged = false;
    // One matching line among the last 400 is enough; the test does not ask for one per broken
    // template.
    for (const std::string& line : eng::Log::Last(400))
        logged = logged || line.find("Bubblix: toy template Bubblix Set/Prefabs/") != std::string::npos;
    EXPECT_TRUE(logged) << "the damaged templates are logged";
}

TEST(BubblixContent, PicturesAreSharedWhileHeldDecodedWhenReadAndNotKeptAfter) {
    GameHarness g("Home");
    std::shared_ptr<eng::Texture> sticker = popit::StickerTexture(5);
    ASSERT_TRUE(sticker);
    EXPECT_EQ(popit::StickerTexture(5), sticker) << "one copy while something shows it";
    // The list holds every sticker: one not yet drawn keeps only its file's bytes.
    EXPECT_FALSE(sticker->pixelsResident());
    // Reading the pixels is what decodes them, so this must follow the check that they are not
    // resident. The reference is good only while `sticker` holds the texture.
    const std::vector<uint8_t>& px = sticker->pixels();
    // Four bytes a pixel: a picture of 10 by 10 would give 400.
    ASSERT_EQ(px.size(), size_t(sticker->width()) * size_t(sticker->height()) * 4);
    bool seen = false;
    // Looks at the fourth byte of each pixel, at 3, 7, 11 and so on, and stops at the first that
    // is not zero.
    for (size_t i = 3; i < px.size() && !seen; i += 4) seen = px[i] > 0;
    EXPECT_TRUE(seen) << "the decoded picture shows something";

    std::weak_ptr<eng::Texture> stickerGone = sticker;
    // The material is a temporary that dies at the end of this line. The weak pointer does not
    // keep its texture alive, so it expires unless something else still holds it.
    std::weak_ptr<eng::Texture> surfaceGone = popit::SurfaceMaterial(3).texture;
    // Drops the test's only strong reference. If the loader kept one of its own, the weak pointer
    // would not expire.
    sticker.reset();
    EXPECT_TRUE(stickerGone.expired());
    EXPECT_TRUE(surfaceGone.expired());
    // Asked for again, they load again.
    EXPECT_TRUE(popit::StickerTexture(5));
    EXPECT_TRUE(popit::SurfaceMaterial(3).texture);
}
