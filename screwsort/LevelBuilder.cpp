// Level objects from a template.
#include "screwsort/LevelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/physics/Colliders.h"
#include "screwsort/ColourMarkArt.h"
#include "screwsort/LevelDataComponent.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewTrail.h"
#include "screwsort/TorvixArt.h"

namespace screwsort::scene {

namespace {
// Builds a level's object tree from a template: BuildLevel makes the root and one object per
// layer, BuildPlate adds each plate's glass, collider and holes, and BuildScrew assembles a screw
// under the plate's holder. The screws arrive as one flat list, and a running plate index decides
// which plate takes which. Drawing order starts from SortingBase, which gives each layer a band of
// 100.
constexpr float kArtRadius = 0.22f;  // the screw art is drawn for this head radius
constexpr const char* kPlates = "Plates";

eng::Vec3 V(geom::Vec2 p) { return {static_cast<float>(p.x), static_cast<float>(p.y), 0}; }

void BuildScrew(eng::Engine& e, eng::GameObject* holder, const ScrewPlacement& sp, float radius) {
    eng::GameObject* go = e.CreateObject("Screw", holder);
    go->tag = "Screw";
    go->layer = sp.layer;
    go->transform().SetLocalPosition(V(sp.position));
    // Scaling the object sizes art and colliders together, so the sizes below are in art units: a
    // radius of 0.33 gives a scale of 1.5, and the pick circle of 0.22 then measures 0.33.
    go->transform().SetLocalScale(radius / kArtRadius);
    auto* screw = go->AddComponent<Screw>();
    screw->binderColor = sp.binderColor;
    screw->binderType = sp.binderType;
    screw->screwId = sp.id;

    auto* pick = go->AddComponent<eng::CircleCollider2D>();
    pick->SetRadius(kArtRadius);
    // Marks the screw a plate hangs from once it is the last one holding it; it pushes nothing.
    auto* pin = go->AddComponent<eng::CircleCollider2D>();
    pin->SetRadius(kArtRadius * 0.4f);
    pin->SetTrigger(true);
    pin->SetEnabled(false);
    // Slot 0 is the pick circle and slot 1 the pin; keep this order for code that reads them by
    // index.
    screw->collider2d = {pick, pin};

    // The parts sit around 50 above the layer's base, clear of the plate's own 0 to 2: on layer 7
    // the plate takes 700 to 702, the halo 749 and the recess 754, all below layer 8's 800.
    const int base = SortingBase(sp.layer) + 50;
    auto part = [&](eng::GameObject* parent, const char* name, const eng::ShapeDef& def, eng::Vec2 size,
                    eng::Vec3 pos, int offset) {
        eng::SpriteRenderer* sr = art::AddSprite(parent, name, def, size, pos, kPlates, base + offset);
        screw->AddPart(sr, offset);
        return sr;
    };
    eng::SpriteRenderer* halo = part(go, "Halo", art::ScrewHalo(), {0.78f, 0.78f}, {}, -1);
    halo->gameObject().SetActive(false);
    part(go, "Shadow", art::ScrewShadow(), {0.40f, 0.40f}, {0, -0.02f, 0}, 0);
    eng::GameObject* rod = e.CreateObject("Rod", go);
    rod->transform().SetLocalScale(eng::Vec3{1, 0.4f, 1});
    // The thread hangs half its length below the rod's origin, so the rod's y scale shortens it
    // towards the head instead of about its own middle.
    part(rod, "Thread", art::ScrewRod(), {art::kRodWidth, art::kRodLength}, {0, -art::kRodLength / 2, 0}, 1);
    screw->rodTrans = rod;
    eng::SpriteRenderer* washer = part(go, "Washer", art::ScrewWasher(), {0.52f, 0.52f}, {}, 2);
    // The head's sprite comes from the controller's per-colour sprites at set-up.
    eng::SpriteRenderer* head = part(go, "Head", art::ScrewHead(eng::Color::White()), {0.44f, 0.44f}, {}, 3);
    screw->bg = head;
    const bool star = sp.binderType == BinderType::StartHead;
    eng::SpriteRenderer* recess = star ? part(go, "Recess", art::ScrewStarRecess(), {0.30f, 0.30f}, {}, 4)
                                       : part(go, "Recess", art::ScrewCrossRecess(), {0.32f, 0.32f}, {}, 4);
    screw->screwSpriteRenderer = recess;
    screw->otherSprites = {washer, halo};
    screw->trailRenderer = go->AddComponent<ScrewTrail>();
    AddColourMark(*screw);
}

void BuildPlate(eng::Engine& e, eng::GameObject* layerGo, const PlateDef& plate, int layer,
                const std::vector<ScrewPlacement>& screws, int plateIndex, float radius) {
    eng::GameObject* root = e.CreateObject(plate.name, layerGo);
    const art::PlateArt look = art::Plate(plate);

    eng::GameObject* body = e.CreateObject("Body", root);
    body->layer = layer;
    // The body sits at the art's centre, so collider and hole points are made relative to it: a
    // point at x 2.5 with the centre at 2 becomes 0.5. The screws hang under the root instead and
    // keep the template's coordinates.
    body->transform().SetLocalPosition(V(look.centre));
    auto* glass = body->AddComponent<eng::SpriteRenderer>();
    glass->SetShape(look.def, look.size);
    glass->sortingLayerName = kPlates;
    glass->sortingOrder = SortingBase(layer);
    auto* collider = body->AddComponent<eng::PolygonCollider2D>();
    for (std::size_t i = 0; i < plate.pieces.size(); ++i) {
        std::vector<eng::Vec2> path;
        for (const geom::Vec2& p : plate.pieces[i])
            path.push_back(
                {static_cast<float>(p.x - look.centre.x), static_cast<float>(p.y - look.centre.y)});
        collider->SetPath(static_cast<int>(i), std::move(path));
    }
    // The body itself is not scaled, so the hole sizes are multiplied here: a radius of 0.33 makes
    // the rim 0.6 and the hole 0.54 wide.
    const float holeScale = radius / kArtRadius;
    for (const geom::Vec2& h : plate.holes) {
        const eng::Vec3 at = V(h - look.centre);
        art::AddSprite(body, "HoleRim", art::PlateHoleRim(), {0.40f * holeScale, 0.40f * holeScale},
                       at + eng::Vec3{0, -0.012f, 0}, kPlates, SortingBase(layer) + 1);
        art::AddSprite(body, "Hole", art::PlateHole(), {0.36f * holeScale, 0.36f * holeScale}, at, kPlates,
                       SortingBase(layer) + 2);
    }

    eng::GameObject* holder = e.CreateObject("Holder", root);
    for (const ScrewPlacement& sp : screws)
        if (sp.plateIndex == plateIndex) BuildScrew(e, holder, sp, radius);
}
}  // namespace

int SortingBase(int physicsLayer) { return physicsLayer * 100; }

eng::GameObject* BuildLevel(eng::Engine& e, const LevelTemplate& level, const LevelBuildOptions& options) {
    eng::GameObject* root = e.CreateObject("Level");
    root->transform().SetPosition(options.position);
    root->transform().SetLocalScale(options.scale);
    auto* data = root->AddComponent<LevelData>();
    data->Assign(level.levelData);

    const std::vector<ScrewPlacement> screws = FlattenScrews(level);
    const float radius = static_cast<float>(level.screwRadius);
    // Counts on across layers without a reset, because each screw's plateIndex is compared with
    // it: after a first layer of three plates the second layer starts at 3. Skipping a plate here
    // would shift the screws of the plates after it.
    int plateIndex = 0;
    for (const LayerDef& layer : level.layers) {
        eng::GameObject* layerGo = e.CreateObject("Layer " + std::to_string(layer.layer), root);
        for (const PlateDef& plate : layer.plates)
            BuildPlate(e, layerGo, plate, layer.layer, screws, plateIndex++, radius);
    }
    return root;
}

}  // namespace screwsort::scene
