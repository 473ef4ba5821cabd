/*
 * Turns the planned picture list into a grid of tappable cards. MakeCells sizes the scrolling
 * content, then walks the plans in order and puts one object per plan into the result, so a cell's
 * index matches its plan's index. Advert plans go to the frame's own builder, while pictures and
 * the game card get a shape, a Button and a ButtonListener here. A tap runs from the Button
 * through the listener to the current ListManager, which reads the cell's name and tag to decide
 * what to do.
 */
#include "colouring/list/ListCells.h"

#include "colouring/list/ListManager.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Button.h"
#include "frame/AdsCellView.h"
#include "frame/ui/Kit.h"

namespace colouring {

namespace ui = frame::ui;
using eng::Color;

// Passes the object this component sits on, so the list learns which cell was tapped. Without a
// current list the tap is dropped.
void ButtonListener::buttonClick() {
    if (ListManager::instance) ListManager::instance->buttonClick(&gameObject());
}

namespace {

eng::ShapeDef CardShape(Color fill) {
    eng::ShapeDef card = eng::ShapeDef::RoundedRect(kCellSize, kCellSize, 36, fill);
    card.outlineWidth = 6;
    card.outlineColor = ui::palette::kPanelOutline;
    card.shadowBlur = 14;
    return card;
}

// The badge of a locked cell: a round seal with a glyph, at the card's top right.
void Badge(eng::Engine& e, eng::GameObject* parent, const char* glyph, Color fill) {
    eng::RectTransform* b = ui::Rect(e, "Seal", parent, {1, 1}, {-52, -52}, {96, 96});
    eng::ShapeDef disc = eng::ShapeDef::Circle(96, fill);
    disc.bevelWidth = 6;
    disc.outlineWidth = 4;
    disc.outlineColor = Color::White();
    ui::Shape(&b->gameObject(), disc);
    eng::RectTransform* t = ui::Rect(e, "Glyph", &b->gameObject(), ui::kCentre, {0, 2}, {90, 90});
    ui::Label(&t->gameObject(), glyph, 44);
}

// Adds the three children in a fixed order, because ListManager finds them by index: 0 takes the
// thumbnail, 1 and 2 are hidden on unlocking. Keep that order when adding decoration, and append
// new children after these.
void BuildPictureCell(eng::Engine& e, eng::GameObject* cell, const CellPlan& s) {
    eng::RectTransform* pic =
        ui::Rect(e, "Image", cell, ui::kCentre, {0, 0}, {kCellSize - 40, kCellSize - 40});
    // Until its picture is drawn the card shows a soft paper tile.
    ui::Shape(&pic->gameObject(),
              eng::ShapeDef::RoundedRect(kCellSize - 40, kCellSize - 40, 24, Color::Hex(0xf3efe6)));
    // Child 1: the veil over a picture that opens by an advert.
    eng::RectTransform* veil = ui::Rect(e, "LockVeil", cell, ui::kCentre, {0, 0}, {kCellSize, kCellSize});
    ui::Shape(&veil->gameObject(),
              eng::ShapeDef::RoundedRect(kCellSize, kCellSize, 36, Color::Hex(0x2a1f4a, 0.35f)));
    eng::RectTransform* lock = ui::Rect(e, "Padlock", &veil->gameObject(), ui::kCentre, {0, 0}, {150, 150});
    ui::Shape(&lock->gameObject(), eng::ShapeDef::Circle(150, Color::Hex(0x2a1f4a, 0.75f)));
    eng::RectTransform* lg = ui::Rect(e, "Glyph", &lock->gameObject(), ui::kCentre, {0, 4}, {140, 140});
    ui::Label(&lg->gameObject(), "AD", 54);
    // Child 2: the badge that says how it opens.
    eng::RectTransform* badge = ui::Stretched(e, "UnlockBadge", cell);
    if (s.tag == "Like")
        Badge(e, &badge->gameObject(), "L", Color::Hex(0x3a6bff));
    else if (s.tag == "Share")
        Badge(e, &badge->gameObject(), "S", Color::Hex(0x34c759));
    else
        Badge(e, &badge->gameObject(), "+", ui::palette::kAdvert);
    // The veil and badge are built for every picture and then switched off where not wanted, so
    // the child indexes hold for open pictures too. "Lock" shows both, "Like" and "Share" only the
    // badge. Any other tag shows neither, although it was given the "+" glyph above.
    const bool veiled = s.tag == "Lock";
    const bool badged = s.tag == "Lock" || s.tag == "Like" || s.tag == "Share";
    veil->gameObject().SetActive(veiled);
    badge->gameObject().SetActive(badged);
}

void BuildGameCell(eng::Engine& e, eng::GameObject* cell) {
    eng::RectTransform* pic = ui::Rect(e, "Image", cell, ui::kCentre, {0, 24}, {200, 200});
    eng::ShapeDef disc = eng::ShapeDef::Circle(200, Color::Hex(0xffb703));
    disc.bevelWidth = 10;
    ui::Shape(&pic->gameObject(), disc);
    eng::RectTransform* g = ui::Rect(e, "Glyph", &pic->gameObject(), ui::kCentre, {0, 4}, {190, 190});
    ui::Label(&g->gameObject(), ">", 110);
    eng::RectTransform* t = ui::Rect(e, "Title", cell, ui::kBottom, {0, 44}, {300, 70});
    ui::Label(&t->gameObject(), "Mini Games", 46);
}

}  // namespace

std::vector<eng::GameObject*> MakeCells(eng::Engine& e, eng::RectTransform* content,
                                        const std::vector<CellPlan>& plans, ListManager&) {
    std::vector<eng::GameObject*> out;
    // Without a content rect there is nowhere to place cells, so the caller gets an empty vector
    // whatever the number of plans.
    if (!content) return out;
    const float pitch = kCellSize + kCellGap;
    // Rounds up so that a part-filled last row counts: 7 plans give (7 + 2) / 3 = 3 rows. With a
    // pitch of 318 + 30 = 348 the content becomes 3 * 348 + 30 = 1074 high, the last 30 being the
    // gap at the bottom.
    const int rows = (static_cast<int>(plans.size()) + kListColumns - 1) / kListColumns;
    content->SetSizeDelta({content->sizeDelta().x, rows * pitch + kCellGap});
    for (size_t i = 0; i < plans.size(); ++i) {
        const CellPlan& s = plans[i];
        const int col = static_cast<int>(i) % kListColumns, row = static_cast<int>(i) / kListColumns;
        // Cell centres measured from the top middle of the content. Columns 0, 1 and 2 land at x =
        // -348, 0 and 348; row 0 is at y = -(30 + 159) = -189 and row 1 at -537.
        const eng::Vec2 pos{(col - (kListColumns - 1) / 2.0f) * pitch,
                            -(kCellGap + kCellSize / 2 + row * pitch)};
        if (s.kind == CellKind::Ads) {
            // The advert's own card ("Ads" + cell): its tap opens the store page and moves on.
            eng::GameObject* ad = frame::MakeAdsCell(e, &content->gameObject(),
                                                     {ui::kTop, pos, {kCellSize, kCellSize}}, s.number);
            ad->tag = s.tag;
            out.push_back(ad);
            continue;
        }
        const std::string name = s.kind == CellKind::Game ? "Game" : std::to_string(s.number);
        eng::RectTransform* rt =
            ui::Rect(e, name, &content->gameObject(), ui::kTop, pos, {kCellSize, kCellSize});
        eng::GameObject* cell = &rt->gameObject();
        cell->tag = s.tag;
        Color fill = s.kind == CellKind::Game ? Color::Hex(0x8f7bff) : Color::White();
        ui::TouchShape(cell, CardShape(fill));
        auto* button = cell->AddComponent<eng::Button>();
        auto* listener = cell->AddComponent<ButtonListener>();
        // The click handler holds a Ref and looks the listener up at each press, doing nothing
        // when it gets null.
        eng::Ref<ButtonListener> ref(listener);
        button->onClick.AddListener([ref] {
            if (auto* l = ref.Get()) l->buttonClick();
        });
        if (s.kind == CellKind::Game)
            BuildGameCell(e, cell);
        else
            BuildPictureCell(e, cell, s);
        out.push_back(cell);
    }
    return out;
}

}  // namespace colouring
