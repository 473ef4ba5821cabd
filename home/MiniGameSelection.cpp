// Rows are built once per visit; their marks are brought up to date on every opening.
#include "home/MiniGameSelection.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"
#include "frame/GlobalValues.h"
#include "frame/Toast.h"
#include "frame/ui/Kit.h"
#include "home/HomeArt.h"
#include "home/ShellActions.h"
#include "home/rules/MenuRules.h"
#include "platform/Current.h"

namespace home {

using frame::GlobalValues;
namespace ui = frame::ui;

namespace {
constexpr float kOpenFade = 1.0f;    // seconds, linear
// This starts when the opening fade has finished, so the cells reach full size about two seconds
// after the menu is opened.
constexpr float kCellsGrow = 1.0f;   // seconds, spring
constexpr float kCloseFade = 0.85f;  // seconds, linear
constexpr float kPunch = 0.2f;
constexpr float kCellWidth = 400, kCellHeight = 420, kRowGap = 40;
constexpr const char* kLockedToast = "Complete 2 Images To Unlock";

// A key that was never written reads as 0, which the callers treat as not yet opened or unlocked.
int Stored(const std::string& key) { return platform::Prefs().GetInt(key, 0); }

// Builds one cell with blank picture and caption, which BuildRows fills in. Part finds the
// children by index, so the four must be created in this order and any further child of the cell
// must come after them. The picture ends 320 below the top and the caption begins at 328.
eng::GameObject* BuildCell(eng::Engine& e, eng::GameObject* row, float x) {
    eng::GameObject* cell =
        &ui::Rect(e, "Cell", row, ui::kCentre, {x, 0}, {kCellWidth, kCellHeight})->gameObject();
    eng::ShapeDef back = ui::PanelShape(kCellWidth, kCellHeight);
    back.color = eng::Color::Hex(0xffffff);
    back.color2 = eng::Color::Hex(0xf1ecff);
    ui::TouchShape(cell, back);
    cell->AddComponent<eng::Button>();
    // 0: the picture.
    eng::GameObject* pic = &ui::Rect(e, "Picture", cell, ui::kTop, {0, -20 - art::kPictureHeight / 2.0f},
                                     {art::kPictureWidth, art::kPictureHeight})
                                ->gameObject();
    auto* img = pic->AddComponent<eng::Image>();
    img->raycastTarget = false;
    // 1: the lock, a dim veil over the picture with a padlock.
    eng::GameObject* lock = &ui::Rect(e, "Lock", cell, ui::kTop, {0, -20 - art::kPictureHeight / 2.0f},
                                      {art::kPictureWidth, art::kPictureHeight})
                                 ->gameObject();
    eng::ShapeDef veil = eng::ShapeDef::RoundedRect(art::kPictureWidth, art::kPictureHeight, 40,
                                                    eng::Color::Hex(0x1a1038, 0.55f));
    ui::Shape(lock, veil);
    art::AddLayers(e, lock, art::Padlock(150));
    // 2: the new-game mark, a red badge over the picture's corner.
    eng::GameObject* badge = &ui::Rect(e, "New", cell, ui::kTopRight, {-40, -30}, {150, 74})->gameObject();
    ui::Shape(badge, art::NewBadge(150, 74));
    badge->transform().SetLocalRotation(eng::Quat::Euler({0, 0, -12}));
    ui::Label(&ui::Rect(e, "Label", badge, ui::kCentre, {0, 4}, {130, 60})->gameObject(), "NEW", 40);
    // 3: the caption holder, its first child the caption.
    eng::GameObject* holder = &ui::Rect(e, "Caption", cell, ui::kBottom, {0, 52}, {360, 80})->gameObject();
    eng::TextDef look = ui::BodyText(50);
    look.color = frame::palette::kInk;
    look.wrap = false;
    look.bestFit = true;
    look.minFontSize = 30;
    ui::Label(&ui::Rect(e, "Text", holder, ui::kCentre, {}, {360, 80})->gameObject(), "", look);
    // The menu scales the cells in when it opens.
    cell->transform().SetLocalScale(0.0f);
    return cell;
}

// Child `i` of the cell: 0 picture, 1 lock, 2 new-game mark, 3 caption holder.
eng::GameObject* Part(eng::GameObject* cell, int i) { return cell->GetChild(i); }
}  // namespace

// The template stays with the engine, so a second visit to the hub finds it and returns at once.
// The builder captures nothing and can therefore outlive this call.
void RegisterMenuRowTemplate(eng::Engine& e) {
    if (e.HasTemplate("MiniGameRow")) return;
    e.RegisterTemplate("MiniGameRow", [](eng::Engine& en, eng::GameObject* parent) {
        eng::GameObject* row =
            &ui::Rect(en, "Row", parent, ui::kTop, {0, 0}, {2 * kCellWidth + kRowGap, kCellHeight})
                 ->gameObject();
        // The cell centres lie at -220 and 220, which leaves the 40 unit gap between the edges at
        // -20 and 20.
        BuildCell(en, row, -(kCellWidth + kRowGap) / 2);
        BuildCell(en, row, (kCellWidth + kRowGap) / 2);
        return row;
    });
}

// The tables must be in place before Start, because BuildRows takes the number of games from
// MiniScene.
void MiniGameSelection::Awake() {
    instance = this;
    MiniScene = kMiniScenes;
    NewMiniGames = kNewMiniGames;
}

// Clears the shared pointer only if it still refers to this menu, so that a newer one that has
// already registered itself is not wiped out.
void MiniGameSelection::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void MiniGameSelection::Start() { BuildRows(); }

// Reads the stored value on every call, so an unlock written by OpenMiniGamaPnl counts
// immediately.
bool MiniGameSelection::Locked(int cell) const { return CellLocked(cell, Stored(MiniGameKey(cell))); }

// Instantiates all rows first, then walks the places from MenuCells and turns each used one into a
// game's cell. Every row number MenuCells returns must be below TotalRows for the same count, as
// it indexes rows_ directly.
void MiniGameSelection::BuildRows() {
    totalGame = static_cast<int>(MiniScene.size());
    totalRow = TotalRows(totalGame);
    if (!Content) return;
    // Sized up front with empty references, so Cell returns null for a game whose cell was never
    // made, for instance after an early return below.
    cells_.assign(static_cast<std::size_t>(totalGame), {});
    for (int r = 0; r < totalRow; ++r) {
        eng::GameObject* row = engine().Instantiate(Cells, Content.Get());
        if (!row) return;
        row->name = "Row" + std::to_string(r);
        // Rows hang down from the content's top edge by their centres: row 0 at -210, row 1 at
        // -210 - 460 = -670.
        if (auto* rt = row->GetComponent<eng::RectTransform>())
            rt->SetAnchoredPosition({0, -kCellHeight / 2 - r * (kCellHeight + kRowGap)});
        rows_.push_back(row);
    }
    for (const CellPlace& place : MenuCells(totalGame)) {
        eng::GameObject* row = rows_[static_cast<std::size_t>(place.row)].Get();
        if (!row || place.column >= static_cast<int>(row->childCount())) continue;
        eng::GameObject* cell = row->GetChild(place.column);
        const int p = place.number;
        // An unused place keeps its cell object but hides it, and it never enters cells_.
        if (!place.used) {
            cell->SetActive(false);
            continue;
        }
        Part(cell, 1)->SetActive(false);
        Part(cell, 2)->SetActive(false);
        eng::Ref<eng::GameObject> self(cell);
        cell->GetComponent<eng::Button>()->onClick.AddListener(
            [this, self] {
                if (self) Selection(self.Get());
            },
            this);
        // The name carries the game's number to Selection, which reads it back from there.
        // Renaming a cell would make it open another game.
        cell->name = std::to_string(p);
        const std::string& scene = MiniScene[static_cast<std::size_t>(p)];
        if (auto* t = Part(cell, 3)->GetChild(0)->GetComponent<eng::Text>()) t->text = scene;
        if (auto* img = Part(cell, 0)->GetComponent<eng::Image>())
            img->sprite = art::MinigameSprite("Minigame/" + scene);
        Part(cell, 1)->SetActive(Locked(p));
        // Locks and marks both come from stored values, so what the player did on earlier visits
        // shows here.
        Part(cell, 2)->SetActive(ShowsNewMark(p, NewMiniGames, Stored(IsMiniGameOpenKey(p))));
        cells_[static_cast<std::size_t>(p)] = cell;
    }
}

// Null for a number out of range as well as for a cell that is gone, so callers only need the one
// check.
eng::GameObject* MiniGameSelection::Cell(int number) const {
    return number >= 0 && number < static_cast<int>(cells_.size())
               ? cells_[static_cast<std::size_t>(number)].Get()
               : nullptr;
}

// Stores a due unlock, refreshes the new-game marks, then fades the panel in and grows the cells
// after the fade. The lock of a newly unlocked game stays visible until then, when removeLocks
// takes it off.
void MiniGameSelection::OpenMiniGamaPnl() {
    if (UnlocksOnOpen(GlobalValues::TotalImagesCompleted()))
        platform::Prefs().SetInt(MiniGameKey(kLockedCell), 1);
    for (int p = 0; p < totalGame; ++p)
        if (eng::GameObject* c = Cell(p))
            if (Stored(IsMiniGameOpenKey(p)) == 1) Part(c, 2)->SetActive(false);
    if (!MiniGamePnl) return;
    eng::GameObject* panel = MiniGamePnl.Get();
    // Stops a closing fade that is still running; its end would otherwise hide the menu just
    // opened.
    eng::Tweens::Kill(panel);
    panel->SetActive(true);
    eng::Ref<eng::CanvasGroup> group = panel->GetComponent<eng::CanvasGroup>();
    if (group) group->alpha = 0;
    // The tween may finish after this component is destroyed, so its callback holds a checked
    // reference instead of a bare pointer.
    eng::Ref<MiniGameSelection> self(this);
    eng::Tweens::Value(0, 1, kOpenFade,
                       [group](float a) {
                           if (group) group->alpha = a;
                       })
        .SetEase(eng::Ease::Linear)
        .SetTarget(panel)
        .OnComplete([self] {
            if (!self) return;
            self->removeLocks();
            for (auto& row : self->rows_)
                if (row)
                    for (auto& cell : row->children())
                        eng::Tweens::Scale(cell.get(), 1.0f, kCellsGrow).SetEase(eng::Ease::Spring);
        });
}

void MiniGameSelection::CloseMiniGamePnl() {
    for (auto& row : rows_)
        if (row)
            for (auto& cell : row->children()) {
                // The growth has to stop before the scale is set, or it would go on enlarging the
                // cell. Zero is the size from which the next opening grows the cells.
                eng::Tweens::Kill(cell.get());
                cell->transform().SetLocalScale(0.0f);
            }
    if (!MiniGamePnl) return;
    eng::GameObject* panel = MiniGamePnl.Get();
    // Also cancels an opening fade in progress, and with it the step that would grow the cells
    // again.
    eng::Tweens::Kill(panel);
    eng::Ref<eng::CanvasGroup> group = panel->GetComponent<eng::CanvasGroup>();
    eng::Ref<eng::GameObject> p(panel);
    eng::Tweens::Value(1, 0, kCloseFade,
                       [group](float a) {
                           if (group) group->alpha = a;
                       })
        .SetEase(eng::Ease::Linear)
        .SetTarget(panel)
        .OnComplete([p] {
            if (p) p->SetActive(false);
        });
}

// Handles a press on a cell. Locked games and scenes the engine does not have end in a toast with
// the menu still open; only a playable game closes the menu and loads its scene.
void MiniGameSelection::Selection(eng::GameObject* pressed) {
    PlayClick();
    if (!pressed) return;
    // A name that is not a number gives 0, which passes the range check as the first game, so only
    // cells named by BuildRows may be passed in.
    const int p = std::atoi(pressed->name.c_str());
    if (p < 0 || p >= totalGame) return;
    // Refused presses get this punch too. For a game that opens, CloseMiniGamePnl stops it again.
    eng::Tweens::PunchScale(pressed, {kPunch, kPunch, kPunch}, 1.0f).SetEase(eng::Ease::Spring);
    if (Locked(p)) {
        frame::ShowToast(kLockedToast, 1.5f);
        return;
    }
    const std::string& scene = MiniScene[static_cast<std::size_t>(p)];
    eng::Engine* e = &engine();
    if (!e->HasScene(scene)) {
        // A mode not built yet: say so and leave the menu as it is.
        frame::ShowToast(kComingSoon, 1.5f);
        return;
    }
    CloseMiniGamePnl();
    GlobalValues::ActiveMiniGame = scene;
    // Written only once the scene is known to exist, so a game that merely showed the toast keeps
    // its new-game mark. The next opening of the menu reads this value and hides the mark.
    platform::Prefs().SetInt(IsMiniGameOpenKey(p), 1);
    OpenScene(scene, true);
}

// Only takes locks away. They are put up in BuildRows alone, so a game locked again during a visit
// would not show it.
void MiniGameSelection::removeLocks() {
    for (int p = 0; p < totalGame; ++p)
        if (eng::GameObject* c = Cell(p))
            if (!Locked(p)) Part(c, 1)->SetActive(false);
}

void MiniGameSelection::Inspect(eng::Inspector& in) const {
    in.Field("MiniGamePnl", MiniGamePnl);
    in.Field("Cells", Cells);
    in.Field("totalGame", totalGame);
    in.Field("totalRow", totalRow);
}

}  // namespace home
