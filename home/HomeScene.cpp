// Layout of the hub on the 1080 x 1920 canvas (y up from each anchor), top to bottom: the title,
// the colouring card with its play button, the two mode cards, the icon row. It also fits the
// 1770 units left above the advert banner without overlaps.
#include "home/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/Image.h"
#include "frame/AnimationController.h"
#include "frame/CloseOnBack.h"
#include "frame/Animations.h"
#include "frame/DailyRewardView.h"
#include "frame/ToastView.h"
#include "frame/WalletView.h"
#include "frame/ui/Kit.h"
#include "home/Drift.h"
#include "home/GradientBackdrop.h"
#include "home/Home.h"
#include "home/HomeArt.h"
#include "home/HomeWidgets.h"
#include "home/MiniGameSelection.h"
#include "home/SettingsView.h"

namespace home {

namespace ui = frame::ui;
using eng::Color;
using eng::Vec2;

namespace {

// Lays the gradient first and the layer of drifting shapes over it. BuildHomeScene calls this
// before it creates the title, cards and icons, because later children of the canvas are drawn
// over earlier ones. Of the shape that art::Background returns, only the two gradient colours are
// used.
void BuildBackground(eng::Engine& e, eng::GameObject* canvas) {
    auto* back = ui::Stretched(e, "Background", canvas)->gameObject().AddComponent<GradientBackdrop>();
    const eng::ShapeDef look = art::Background();
    back->top = look.color;
    back->bottom = look.color2;
    back->raycastTarget = false;  // decoration: touches go to what is under it
    eng::GameObject* layer = &ui::Stretched(e, "Drift", canvas)->gameObject();
    struct Spot {
        Vec2 at;
        float size;
        int kind;
        float alpha;
    };
    // Each spot holds an offset from the canvas centre, a size, a DriftShape kind and an alpha. At
    // rest the shapes stay within the half width of 540: the circle at x 450 with size 180 reaches
    // 450 + 90 = 540 exactly. The largest shape also has the lowest alpha.
    const Spot spots[] = {{{-400, 760}, 220, 0, 0.10f},  {{420, 560}, 150, 1, 0.16f},
                          {{-330, 240}, 110, 2, 0.14f},  {{380, 40}, 260, 0, 0.08f},
                          {{-420, -260}, 140, 3, 0.12f}, {{300, -520}, 120, 2, 0.14f},
                          {{-120, -720}, 200, 1, 0.10f}, {{120, 860}, 90, 3, 0.14f},
                          {{450, -820}, 180, 0, 0.10f},  {{-460, 520}, 80, 2, 0.18f}};
    int i = 0;
    for (const Spot& s : spots) {
        eng::GameObject* go = &ui::Rect(e, "Shape", layer, ui::kCentre, s.at, {s.size, s.size})->gameObject();
        ui::Shape(go, art::DriftShape(s.kind, s.size, Color::Hex(0xffffff, s.alpha)));
        auto* d = go->AddComponent<Drift>();
        // The values come from the index through cycles of different lengths (4, 2 and 3), so
        // neighbouring shapes do not move in step. Index 5, for example, gets period 16 + 3 * 1 =
        // 19, phase 0.65, spin 6 and amplitude 56 by 36.
        d->period = 16 + 3.0f * static_cast<float>(i % 4);
        d->phase = 0.13f * static_cast<float>(i);
        d->spin = (i % 2 ? 6.0f : -5.0f);
        d->amplitude = {40 + 8.0f * static_cast<float>(i % 3), 30 + 6.0f * static_cast<float>(i % 2)};
        ++i;
    }
}

void BuildTitle(eng::Engine& e, eng::GameObject* canvas) {
    // The title box spans 250 to 550 below the canvas top. Inside it the name takes 5 to 175 and
    // the ribbon 182 to 278, so the ribbon ends 528 below the top. With 1770 units of height that
    // is 885 - 528 = 357 above the centre, just clear of the colouring card, whose top is at 110 +
    // 235 = 345.
    eng::GameObject* title = &ui::Rect(e, "Title", canvas, ui::kTop, {0, -400}, {900, 300})->gameObject();
    eng::TextDef big;
    big.fontSize = 150;
    big.wrap = false;
    big.outlineWidth = 10;
    big.outlineColor = Color::Hex(0x2b1a8f, 0.95f);
    ui::Label(&ui::Rect(e, "Name", title, ui::kTop, {0, -90}, {900, 170})->gameObject(), "Torvix", big);
    eng::GameObject* tag = &ui::Rect(e, "Ribbon", title, ui::kBottom, {0, 70}, {520, 96})->gameObject();
    ui::Shape(tag, ui::RibbonShape(520, 96, Color::Hex(0xffb81f)));
    eng::TextDef small;
    small.fontSize = 58;
    small.wrap = false;
    small.outlineWidth = 5;
    small.outlineColor = Color::Hex(0x7a3d00, 0.95f);
    ui::Label(&ui::Rect(e, "Label", tag, ui::kCentre, {0, 6}, {480, 80})->gameObject(), "PUZZLES", small);
}

// A card button: its picture, a caption pill under it; presses drop it a little.
eng::Button* ModeCard(eng::Engine& e, eng::GameObject* parent, const std::string& name, ui::Place place,
                      const std::string& picture, const std::string& caption, Color captionFill,
                      std::function<void()> onClick) {
    // The card object itself carries the button and the touch shape; picture and caption are its
    // children, so they move and shrink with it when pressed.
    eng::GameObject* card = &ui::Rect(e, name, parent, place)->gameObject();
    eng::ShapeDef back = ui::PanelShape(place.size.x, place.size.y);
    ui::TouchShape(card, back);
    auto* b = card->AddComponent<eng::Button>();
    b->pressedOffset = {0, -6};
    b->pressedScale = 0.95f;
    b->onClick.AddListener(std::move(onClick));
    const float pad = 22;
    // The picture fills the card's width less the padding and keeps its 360 by 300 proportions: a
    // card 440 wide gets 396 by 330. The float width must be multiplied first, since the two
    // picture constants are ints and dividing them by each other would give 0.
    const Vec2 pic{place.size.x - 2 * pad,
                   (place.size.x - 2 * pad) * art::kPictureHeight / art::kPictureWidth};
    auto* img = ui::Rect(e, "Picture", card, ui::kTop, {0, -pad - pic.y / 2}, pic)
                    ->gameObject()
                    .AddComponent<eng::Image>();
    img->sprite = art::MinigameSprite(picture);
    // Touches on the picture must reach the card's button behind it.
    img->raycastTarget = false;
    // Without a caption the card is only the picture on its panel, and captionFill has no effect.
    if (caption.empty()) return b;
    const float capH = 96;
    // The pill covers 4 to 100 above the card's lower edge. On a card 400 high the picture ends
    // 352 below the top and the pill begins at 300, so they overlap by 52; the pill is created
    // after the picture to lie over it.
    eng::GameObject* cap =
        &ui::Rect(e, "Caption", card, ui::kBottom, {0, capH / 2 + 4}, {place.size.x - 60, capH})
             ->gameObject();
    ui::Shape(cap, ui::ButtonShape(place.size.x - 60, capH, captionFill, 10));
    eng::TextDef look;
    look.fontSize = 54;
    look.wrap = false;
    // Wrapping is off, so a caption too long for its box shrinks from 54 towards 34 instead of
    // breaking into two lines.
    look.bestFit = true;
    look.minFontSize = 34;
    look.outlineWidth = 5;
    look.outlineColor = frame::palette::Darken(captionFill, 0.55f);
    ui::Label(&ui::Rect(e, "Label", cap, ui::kCentre, {0, 6}, {place.size.x - 100, capH - 16})->gameObject(),
              caption, look);
    return b;
}

// Builds the hidden menu panel and the component that runs it. The rows are not made here:
// MiniGameSelection fills the content object in its Start.
eng::GameObject* BuildMenu(eng::Engine& e, eng::GameObject* canvas) {
    ui::Dialog d = ui::MakeDialog(e, canvas,
                                  {.name = "MiniGamePnl",
                                   .panelName = "Box",
                                   .panel = {ui::kCentre, {0, -40}, {960, 1160}},
                                   .title = {.text = "Mini Games", .color = Color::Hex(0x34c759)},
                                   .pop = false});
    // OpenMiniGamaPnl and CloseMiniGamePnl fade the menu through this group's alpha; without it
    // the panel would appear and vanish with no fade.
    d.root->AddComponent<eng::CanvasGroup>();
    // Rows hang from the content's top edge, under the ribbon.
    eng::GameObject* content = &ui::Rect(e, "Content", d.panel, ui::kTop, {0, -150}, {880, 10})->gameObject();
    // The component sits on its own object beside the panel, not inside it, so hiding the panel
    // does not deactivate the component that has to open it again.
    eng::GameObject* holder =
        &ui::Rect(e, "MiniGameSelection", canvas, ui::kCentre, {}, {10, 10})->gameObject();
    auto* menu = holder->AddComponent<MiniGameSelection>();
    // Both references are needed: BuildRows makes no rows without Content, and opening or closing
    // leaves the panel alone without MiniGamePnl.
    menu->MiniGamePnl = d.root;
    menu->Content = content;
    eng::Button* close = ui::MakeIconButton(e, d.panel,
                                            {.name = "Close",
                                             .place = {ui::kTopRight, {-10, -10}, {120, 120}},
                                             .kind = ui::ButtonKind::GiveUp,
                                             .glyph = "X",
                                             .onClick = [menu] { menu->CloseMiniGamePnl(); }});
    close->gameObject().AddComponent<frame::CloseOnBack>();  // the back key closes the menu too
    d.root->SetActive(false);
    return d.root;
}

// Builds the hidden quit dialog, whose buttons call back into Home. The order of the buttons
// matters: the back key is tied to the first one, so "no" must stay at index 0 or back would quit
// the game.
eng::GameObject* BuildExitDialog(eng::Engine& e, eng::GameObject* canvas, Home* home) {
    ui::Dialog d =
        ui::MakeDialog(e, canvas,
                       {.name = "ExitPanel",
                        .panelName = "Box",
                        .panel = {ui::kCentre, {0, 0}, {820, 720}},
                        .title = {.text = "Leaving?", .color = frame::palette::kRibbonNotice},
                        .body = "Do you really want to quit the game?",
                        .bodyPlace = {ui::kCentre, {0, 130}, {700, 200}},
                        .bodySize = 52,
                        .buttons = {{.name = "no", .text = "Keep Playing", .onClick = [home] { home->no(); }},
                                    {.name = "yes",
                                     .text = "Quit",
                                     .kind = ui::ButtonKind::GiveUp,
                                     .onClick = [home] { home->yes(); }}},
                        .pop = false});
    d.root->AddComponent<eng::CanvasGroup>();
    // Back on the open dialog answers "no".
    d.buttons[0]->gameObject().AddComponent<frame::CloseOnBack>();
    d.root->SetActive(false);
    return d.root;
}

}  // namespace

// Creates the objects in drawing order, from the backdrop up to the dialogs and the gift panel,
// and hands Home its references at the end. When adding something, place it by what it should
// cover.
void BuildHomeScene(eng::Engine& e) {
    // First: its creation brings up the persistent objects the rest of the scene uses.
    auto* home = e.CreateObject("Home")->AddComponent<Home>();
    // The template has to be registered before the menu's Start instantiates its rows.
    RegisterMenuRowTemplate(e);

    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color::Hex(0x6a5cff);
    camGo->transform().SetLocalPosition({0, 0, -10});

    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    canvas->AddComponent<frame::Animations>();
    BuildBackground(e, canvas);
    BuildTitle(e, canvas);

    // The colouring book: a big card and the play button on its lower edge.
    ModeCard(e, canvas, "ColoringCard", {ui::kCentre, {0, 110}, {520, 470}}, "Minigame/Coloring", "",
             Color::Hex(0xff7ac0), [home] { home->Play(); });
    // The button spans -220 to -40 and the card's lower edge is at -125, so it overlaps the card
    // by 85 units and must be created after it. Card and button both start the same Play.
    eng::Button* play = ui::MakeButton(e, canvas,
                                       {.name = "Play",
                                        .place = {ui::kCentre, {0, -130}, {520, 180}},
                                        .text = "PLAY",
                                        .fontSize = 96,
                                        .lipHeight = 18,
                                        .onClick = [home] { home->Play(); }});

    // The mode cards; the mini-game card enters from the right after the first visit.
    ModeCard(e, canvas, "NutSort", {ui::kCentre, {-250, -435}, {440, 400}}, "Minigame/Spindar", "Nut Sort",
             Color::Hex(0x1fb5a6), [home] { home->MinigameNut(); });
    // An empty marker for the mini-game card's resting place, mirroring the Nut Sort card about
    // the centre. Home receives both the marker and the card.
    eng::GameObject* pos =
        &ui::Rect(e, "MinigamePos", canvas, ui::kCentre, {250, -435}, {440, 400})->gameObject();
    // The card starts off screen: its left edge is at 900 - 220 = 680, beyond the half width of
    // 540. Its size and height match the marker's, so it only has to move sideways.
    eng::Button* mini =
        ModeCard(e, canvas, "Minigame", {ui::kCentre, {900, -435}, {440, 400}}, "Minigame/Torvix",
                 "Mini Games", Color::Hex(0x8f7bff), [home] { home->Minigame(); });

    // The round icons.
    eng::GameObject* icons = &ui::Rect(e, "Icons", canvas, ui::kBottom, {0, 150}, {1000, 160})->gameObject();
    struct Icon {
        const char* name;
        std::vector<art::Layer> picture;
        Color fill;
        std::function<void()> onClick;
    };
    // The order of this list sets the positions from left to right, and the code below picks
    // buttons by index: 0 is Settings and 4 is Music. Inserting or moving an entry means changing
    // those indices too.
    std::vector<Icon> list;
    // Settings has no action yet because its panel is built further down; the listener is added
    // there.
    list.push_back({"Settings", art::GearIcon(140), frame::palette::kSecondary, {}});
    list.push_back({"Like", art::HeartIcon(140), Color::Hex(0xff5a8a), [home] { home->likeUs(); }});
    list.push_back({"Rate", art::StarIcon(140), Color::Hex(0xffb81f), [home] { home->rateUs(); }});
    list.push_back({"Share", art::ShareIcon(140), Color::Hex(0x4fb3ff), [home] { home->shareUs(); }});
    list.push_back({"Music", art::NoteIcon(140), Color::Hex(0xb86bff), [home] { home->musicFunction(); }});
    std::vector<eng::Button*> buttons;
    // Centres are 200 apart starting at -400, so five icons sit at -400, -200, 0, 200 and 400,
    // evenly about the middle. A sixth would land at 600, outside the row's 1000 units.
    for (std::size_t i = 0; i < list.size(); ++i)
        buttons.push_back(
            MakeRoundIcon(e, icons,
                          {.name = list[i].name,
                           .place = {ui::kCentre, {-400 + 200.0f * static_cast<float>(i), 0}, {140, 140}},
                           .fill = list[i].fill,
                           .picture = list[i].picture,
                           .onClick = list[i].onClick}));
    eng::GameObject* cross = MakeCrossMark(e, &buttons[4]->gameObject(), "MusicCross");

    // The returned root is not needed, as the menu component keeps its own reference to the panel.
    BuildMenu(e, canvas);
    Universal* settings = BuildSettingsPanel(e, canvas);
    buttons[0]->onClick.AddListener([settings] { settings->openPanel(); });
    eng::GameObject* exitPanel = BuildExitDialog(e, canvas, home);

    frame::CreateSceneToast(e, canvas);
    // The wallet outlives scene loads; a screen that hid it (the puzzle) leaves it hidden.
    frame::ShowCoinsWallet(e, true);
    frame::CreateCoinsWallet(e);
    // Last, so the gift panel opens over everything of the hub when a new day has begun.
    frame::DailyReward* daily = frame::CreateDailyReward(e, canvas);

    auto* lively = canvas->AddComponent<frame::AnimationController>();
    lively->PlayButton = &play->gameObject();

    // Home was created before everything else, so these fields can only be filled now. Code in
    // Home that runs earlier must not count on them.
    home->exitPanel = exitPanel;
    home->musicCross = cross;
    home->iconContainer = icons;
    home->minigame = &mini->gameObject();
    home->minigamePos = pos;
    home->dailyRewardPanel = daily->panel;
}

}  // namespace home
