// Builds and wires the booster bar, coin counter, reward and rescue screens and buy dialogs.
#include "screwsort/RewardHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/Animations.h"
#include "frame/CloseOnBack.h"
#include "frame/CoinBurst.h"
#include "frame/ToastView.h"
#include "screwsort/ExtraSlotTap.h"
#include "screwsort/GameManager.h"
#include "screwsort/HardLevel.h"
#include "screwsort/Perk.h"
#include "screwsort/PerkArt.h"
#include "screwsort/TorvixArt.h"
#include "screwsort/UIManager.h"
#include "frame/ui/Kit.h"

namespace screwsort::scene {

namespace ui = frame::ui;

using eng::Color;
using eng::Vec2;

namespace {

// Builds the booster HUD in code and hands its parts to the UIManager and GameManager that drive
// it. BuildBoosterBar makes the three booster buttons and fills the manager's perk list;
// BuildRewardScreens adds the coin counter, the parts of the result screens, the offers and the
// coin bursts. Run the bar first, because the offers take the Drill's price from that list. Both
// hang their work on the canvas that holds the level-complete screen and do nothing without it.
// Button callbacks hold checked references, so a click after a manager is gone has no effect.
constexpr float kBarY = 112;  // booster bar centre above the bottom edge, canvas units
// Centre to centre: the buttons sit at x -290, 0 and 290, which leaves 120 units between
// neighbours of width 170.
constexpr float kPerkSpacing = 290;
constexpr float kPerkButton = 170;
// The complete screen's column under its panel (TorvixScene), centres in canvas units.
constexpr float kProgressY = -310;
// Also the origin of both coin bursts, so coins leave from the reward pill. The column must not
// overlap: the card ends at -410, this pill covers -425 to -535 and the button below it covers
// -558 to -698.
constexpr float kCoinRewardY = -480;
constexpr float kDoubleRewardY = -628;
constexpr Color kGreen = ui::palette::kGo;
constexpr Color kOrange = ui::palette::kAdvert;
constexpr Color kInk = ui::palette::kInk;

// The fixed data of one booster, copied into its Perk when the button is built.
struct PerkSetup {
    PerkType kind;
    int levelLimit;
    int price;
    int useLimit;  // the Drill's is computed from the bar
    const char* use;
};
// The order matters beyond the layout: entry i becomes gm->perks[i], and later code takes index 0
// as the Drill and index 2 as the ToolBox.
const PerkSetup kPerks[] = {
    {PerkType::Drill, 0, 100, 4, "Adds one more slot to the waiting bar."},
    {PerkType::Magnet, 1, 150, 3, "Pulls a screw of the box's colour straight into it."},
    {PerkType::ToolBox, 2, 200, 2, "Brings the next box in: two boxes fill at once."},
};

// The canvas is found as the parent of the level-complete screen, so that screen must exist before
// either builder runs; without it the result is null and they return early.
eng::GameObject* Canvas(UIManager* hud) {
    return hud->levelComplete ? hud->levelComplete->parent() : nullptr;
}

eng::Text* Label(eng::Engine& e, eng::GameObject* parent, const char* name, const std::string& text, Vec2 pos,
                 Vec2 size, float fontSize, Color outline, float outlineWidth = 5) {
    eng::RectTransform* r = ui::Rect(e, name, parent, ui::kCentre, pos, size);
    return ui::Label(&r->gameObject(), text, fontSize, outline, outlineWidth);
}

// Dark text for the light panels: the outline is cleared and given zero width, and long lines wrap
// inside the given size.
eng::Text* InkLabel(eng::Engine& e, eng::GameObject* parent, const char* name, const std::string& text,
                    Vec2 pos, Vec2 size, float fontSize) {
    eng::Text* t = Label(e, parent, name, text, pos, size, fontSize, Color::Clear(), 0);
    t->color = kInk;
    t->wrap = true;
    return t;
}

eng::GameObject* Coin(eng::Engine& e, eng::GameObject* parent, Vec2 pos, float size) {
    eng::RectTransform* r = ui::Rect(e, "Coin", parent, ui::kCentre, pos, {size, size});
    ui::Shape(&r->gameObject(), frame::ui::CoinShape(size));
    return &r->gameObject();
}

// Returns the ribbon object itself, the parent of the title text, so that callers can hang more on
// it; `out` receives the text for callers that change the title later.
eng::GameObject* Ribbon(eng::Engine& e, eng::GameObject* panel, const char* title, Color c, float w,
                        eng::Text** out = nullptr) {
    eng::Text* t = ui::MakeRibbon(e, panel, {.text = title, .color = c, .width = w});
    if (out) *out = t;
    return t->gameObject().parent();
}

// A pill button with a picture at its left and a label beside it.
eng::Button* IconButton(eng::Engine& e, eng::GameObject* parent, const char* name, Vec2 pos, Vec2 size,
                        Color fill, const std::string& text, bool coin, std::function<void()> onClick,
                        eng::Text** label = nullptr) {
    eng::Button* b = ui::MakeButton(e, parent,
                                    {.name = name,
                                     .place = {ui::kCentre, pos, size},
                                     .text = text,
                                     .fill = fill,
                                     .onClick = std::move(onClick)});
    eng::GameObject* go = &b->gameObject();
    // Relies on MakeButton naming its text child "Label"; the result of Find is used unchecked
    // here and again below.
    eng::RectTransform* lr = go->Find("Label")->GetComponent<eng::RectTransform>();
    // Moves the text right to balance the picture on the left.
    lr->SetAnchoredPosition({40, 7});
    if (coin)
        Coin(e, go, {-size.x / 2 + 90, 7}, 86);
    else {
        // The picture's centre lies 90 units in from the left edge: on a button 560 wide that is x
        // = -190, the same place the coin takes.
        eng::RectTransform* disc = ui::Rect(e, "Play", go, ui::kCentre, {-size.x / 2 + 90, 7}, {80, 80});
        eng::ShapeDef d = eng::ShapeDef::Circle(80, art::Darken(fill, 0.3f));
        ui::Shape(&disc->gameObject(), d);
        eng::RectTransform* tri = ui::Rect(e, "Mark", &disc->gameObject(), ui::kCentre, {4, 0}, {40, 40});
        ui::Shape(&tri->gameObject(), art::PlayMark(40));
    }
    if (label) *label = go->Find("Label")->GetComponent<eng::Text>();
    return b;
}

eng::Button* CloseButton(eng::Engine& e, eng::GameObject* panel, Vec2 pos, std::function<void()> onClick) {
    eng::Button* b = ui::MakeIconButton(e, panel,
                                        {.name = "CloseButton",
                                         .place = {ui::kCentre, pos, {120, 120}},
                                         .glyph = "X",
                                         .onClick = std::move(onClick)});
    b->gameObject().AddComponent<frame::CloseOnBack>();  // the back key closes the dialog too
    return b;
}

void BuildPerkButton(eng::Engine& e, eng::GameObject* bar, GameManager* gm, const PerkSetup& setup,
                     int index) {
    // Index 0, 1, 2 gives -1, 0, 1 times the spacing, so the middle button is at the bar's centre.
    const float x = (static_cast<float>(index) - 1) * kPerkSpacing;
    const std::string name(ToString(setup.kind));
    eng::RectTransform* rt = ui::Rect(e, name.c_str(), bar, ui::kCentre, {x, 6}, {kPerkButton, kPerkButton});
    eng::GameObject* go = &rt->gameObject();
    eng::ShapeDef card = eng::ShapeDef::RoundedRect(kPerkButton, kPerkButton, 40, Color::Hex(0xffffff));
    card.fill = eng::ShapeFill::VerticalGradient;
    card.color = Color::Hex(0xffffff);
    card.color2 = Color::Hex(0xdcd4ff);
    card.outlineWidth = 6;
    card.outlineColor = Color::Hex(0x6b55c9, 0.9f);
    card.lipHeight = 14;
    card.lipColor = Color::Hex(0x8f7bd9);
    card.shadowBlur = 12;
    go->AddComponent<eng::Image>()->SetShape(card);
    auto* button = go->AddComponent<eng::Button>();
    // The button moves down by 6 when pressed, less than the card's lip of 14.
    button->pressedOffset = {0, -6};
    auto* perk = go->AddComponent<Perk>();
    perk->perkType = setup.kind;
    perk->levelLimit = setup.levelLimit;
    perk->perkPrice = setup.price;
    perk->perkUseLimit = setup.useLimit;
    perk->use = setup.use;
    perk->onclickButton = button;
    perk->perkLogoSprite = art::PerkSilhouette(setup.kind, 300);
    // The listener holds a checked reference, not the raw pointer, so a late click cannot reach a
    // Perk that is gone.
    eng::Ref<Perk> perkRef(perk);
    button->onClick.AddListener([perkRef] {
        if (perkRef) perkRef->OnClick();
    });

    eng::RectTransform* logo = ui::Rect(e, "Logo", go, ui::kCentre, {0, 9}, {128, 128});
    perk->logoIcon = art::AddPerkIcon(e, &logo->gameObject(), setup.kind, 128);

    // Children are made from back to front: logo, cool-down disc, lock, then the corner badges.
    // Changing the order changes what hides what.
    eng::RectTransform* cool = ui::Rect(e, "CoolDown", go, ui::kCentre, {0, 7}, {kPerkButton, kPerkButton});
    eng::Image* fill = ui::Shape(&cool->gameObject(), art::CoolDownDisc(kPerkButton));
    // A radial fill draws the disc as a wedge whose share is fillAmount. It starts full but
    // inactive, so the button shows no cool-down at first.
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Radial360;
    fill->fillAmount = 1;
    cool->gameObject().SetActive(false);
    perk->fillIcon = fill;

    eng::RectTransform* lock = ui::Rect(e, "Lock", go, ui::kCentre, {0, 7}, {kPerkButton, kPerkButton});
    // The shackle comes before the body, so the body covers its lower ends.
    eng::RectTransform* shackle = ui::Rect(e, "Shackle", &lock->gameObject(), ui::kCentre, {0, 38}, {64, 64});
    ui::Shape(&shackle->gameObject(), art::Padlock(true));
    eng::RectTransform* body = ui::Rect(e, "Body", &lock->gameObject(), ui::kCentre, {0, 4}, {86, 64});
    ui::Shape(&body->gameObject(), art::Padlock(false));
    perk->lockImage = &lock->gameObject();
    eng::RectTransform* limit =
        ui::Rect(e, "LevelLimit", &lock->gameObject(), ui::kCentre, {0, -52}, {150, 50});
    eng::ShapeDef pill = eng::ShapeDef::Pill(150, 50, Color::Hex(0x4a3a8c));
    pill.outlineWidth = 4;
    pill.outlineColor = Color::Hex(0xffffff);
    ui::Shape(&limit->gameObject(), pill);
    // The caption is fixed and the number is a text of its own, so only the number has to be
    // filled in; it starts empty.
    Label(e, &limit->gameObject(), "Caption", "Level", {-22, 2}, {84, 40}, 27, Color::Clear(), 0);
    perk->levellimitText =
        Label(e, &limit->gameObject(), "Number", "", {44, 2}, {50, 44}, 34, Color::Clear(), 0);

    eng::RectTransform* count = ui::Rect(e, "Counter", go, ui::kCentre, {64, 64}, {68, 68});
    ui::Shape(&count->gameObject(), art::Badge(68, Color::Hex(0xff5a8a)));
    perk->qunatityText =
        Label(e, &count->gameObject(), "Count", "0", {0, 2}, {62, 54}, 36, Color::Hex(0x6b0d2a, 0.9f), 4);
    perk->counter = &count->gameObject();
    // This plus badge has the same place and size as the count badge, so the two are meant to take
    // turns; it starts hidden.
    eng::RectTransform* more = ui::Rect(e, "Counter0", go, ui::kCentre, {64, 64}, {68, 68});
    ui::Shape(&more->gameObject(), art::Badge(68, kGreen));
    Label(e, &more->gameObject(), "Plus", "+", {0, 4}, {62, 62}, 50, Color::Hex(0x0e4a1e, 0.9f), 4);
    perk->counter0 = &more->gameObject();
    more->gameObject().SetActive(false);

    // Appending here is what ties a perk's index to its entry in the setup table.
    gm->perks.push_back(perk);
}

// The offer of one more waiting slot: a picture of the bar's new slot, its price and an advert.
eng::RectTransform* BuildSlotOffer(eng::Engine& e, eng::GameObject* parent, const char* name, Vec2 pos,
                                   int price, std::function<void()> buy, std::function<void()> watch,
                                   std::function<void()> close, eng::GameObject** watchButton) {
    eng::RectTransform* panel = ui::Rect(e, name, parent, ui::kCentre, pos, {820, 860});
    ui::Shape(&panel->gameObject(), ui::PanelShape(820, 860));
    Ribbon(e, &panel->gameObject(), "Extra Slot", kOrange, 640);
    eng::GameObject* p = &panel->gameObject();
    // Three sockets of the bar and the new one, glowing.
    for (int i = 0; i < 4; ++i) {
        // The sockets' centres are at x -165, -55, 55 and 165; the last is the new slot, and the
        // glow below uses the same 165.
        eng::RectTransform* s = ui::Rect(e, "Socket", p, ui::kCentre,
                                         {-165.0f + 110.0f * static_cast<float>(i), 200}, {100, 100});
        ui::Shape(&s->gameObject(), art::SlotSocket(100));
    }
    eng::RectTransform* glow = ui::Rect(e, "NewSlot", p, ui::kCentre, {165, 200}, {150, 150});
    eng::ShapeDef halo = eng::ShapeDef::Circle(150, Color::Hex(0x6cff8a, 0.8f));
    // The radial gradient replaces the circle's flat colour and runs out to zero alpha, so the
    // halo has no hard edge.
    halo.fill = eng::ShapeFill::RadialGradient;
    halo.color = Color::Hex(0x9dff9a, 0.85f);
    halo.color2 = Color::Hex(0x34c759, 0.0f);
    ui::Shape(&glow->gameObject(), halo);
    eng::RectTransform* plus = ui::Rect(e, "Plus", p, ui::kCentre, {200, 250}, {84, 84});
    ui::Shape(&plus->gameObject(), art::Badge(84, kGreen));
    Label(e, &plus->gameObject(), "Text", "+1", {0, 3}, {80, 70}, 40, Color::Hex(0x0e4a1e, 0.9f), 4);
    InkLabel(e, p, "Use", "One more waiting slot, and\nthe level goes on!", {0, 40}, {720, 140}, 44);
    // The price is turned into text once, while the offer is built; a later change of the perk's
    // price does not alter this label.
    IconButton(e, p, "BuyButton", {0, -140}, {560, 150}, kGreen, std::to_string(price), true, std::move(buy));
    eng::Button* ad =
        IconButton(e, p, "WatchAdButton", {0, -310}, {560, 150}, kOrange, "Free", false, std::move(watch));
    // Optional result: pass null when the caller has no need to reach the advert button.
    if (watchButton) *watchButton = &ad->gameObject();
    CloseButton(e, p, {360, 400}, std::move(close));
    return panel;
}

}  // namespace

void BuildBoosterBar(eng::Engine& e, UIManager* hud, GameManager* gm) {
    eng::GameObject* canvas = Canvas(hud);
    if (!canvas || !gm) return;
    // Read before anything is added to the canvas, because the overlay, bar and flying logo are
    // moved to this place at the end.
    const int hudIndex = hud->levelComplete->GetSiblingIndex();  // below the result screens

    eng::GameObject* overlay = ui::MakeBackdrop(e, canvas, {"SimpleOverlay", 0.6f});
    overlay->SetActive(false);
    hud->simpleOverlay = overlay;

    // Anchored to the middle of the bottom edge, so the bar keeps its distance from the bottom
    // whatever the canvas height.
    eng::RectTransform* bar = ui::Rect(e, "PerkBar", canvas, {0.5f, 0}, {0, kBarY}, {960, 200});
    eng::ShapeDef tray = eng::ShapeDef::RoundedRect(960, 200, 44, Color::Hex(0x241a5c, 0.55f));
    tray.fill = eng::ShapeFill::VerticalGradient;
    tray.color = Color::Hex(0x3a2c86, 0.6f);
    tray.color2 = Color::Hex(0x1a1246, 0.7f);
    tray.outlineWidth = 6;
    tray.outlineColor = Color::Hex(0xb9a8ff, 0.35f);
    ui::Shape(&bar->gameObject(), tray);
    gm->perkAnimator = &bar->gameObject();
    // Each call appends to gm->perks. The indexing below expects that list to have been empty on
    // entry, or it would meet older entries.
    for (int i = 0; i < 3; ++i) BuildPerkButton(e, &bar->gameObject(), gm, kPerks[i], i);

    // Start-of-level reward logos: each starts big at the screen's centre and shrinks into its button.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* button = &gm->perks[static_cast<std::size_t>(i)]->gameObject();
        const float x = (static_cast<float>(i) - 1) * kPerkSpacing;
        // The logo is a child of its button, so -x cancels the button's own offset and centres it
        // across the screen. The button's centre is 118 above the bottom edge; adding 960 - 112 +
        // 100 = 948 puts the logo at 1066, about 106 above the middle of a canvas 1920 high.
        eng::RectTransform* holder =
            ui::Rect(e, "RewardLogo", button, ui::kCentre, {-x, 960 - kBarY + 100}, {320, 320});
        art::AddPerkIcon(e, &holder->gameObject(), kPerks[i].kind, 320);
        holder->gameObject().SetActive(false);
        // Kept in the table's order, so index i here is the picture for perk i.
        hud->imagesAtLevelStart.push_back(&holder->gameObject());
    }

    // The tool box's flying logo starts on its button.
    eng::RectTransform* flying =
        ui::Rect(e, "AnimatedPerkLogo", canvas, ui::kCentre, {kPerkSpacing, -960 + kBarY + 15}, {128, 128});
    // The place above matches the logo on the tool box button: bar centre 112, button 6 higher and
    // logo 9 higher make 127 above the bottom, which is -833 from the centre of a canvas 1920
    // high. Another bar height or logo offset needs the same change there.
    flying->gameObject().AddComponent<eng::Image>()->SetShape(art::PerkSilhouette(PerkType::ToolBox, 128));
    // The picture lies over the button and would otherwise take its taps.
    flying->gameObject().GetComponent<eng::Image>()->raycastTarget = false;
    flying->gameObject().SetActive(false);
    hud->animatedPerkLogo = flying;
    // Index 2 is the ToolBox in the setup table.
    hud->tooBoxLogoImage = gm->perks[2]->logoIcon;
    // A plain scene object placed in world units on the row of boxes, not a canvas element; it
    // only marks a position.
    eng::GameObject* landing = e.CreateObject("ToolBoxLanding");
    landing->transform().SetPosition({0, art::kBoxRowY, 0});
    hud->box = landing;

    // The order from back to front is dimming overlay, bar, flying logo, then the result screens.
    // If the level-complete screen was at 5, these take 5, 6 and 7 and push it to 8.
    overlay->SetSiblingIndex(hudIndex);
    bar->gameObject().SetSiblingIndex(hudIndex + 1);
    flying->gameObject().SetSiblingIndex(hudIndex + 2);
}

void BuildRewardScreens(eng::Engine& e, UIManager* hud, GameManager* gm) {
    eng::GameObject* canvas = Canvas(hud);
    if (!canvas || !gm) return;
    // Added only when no instance exists yet, so a second one is never made here.
    if (!frame::Animations::instance) hud->gameObject().AddComponent<frame::Animations>();
    eng::Ref<GameManager> gmRef(gm);
    eng::Ref<UIManager> hudRef(hud);
    // Turns a GameManager method into a click handler. The handler keeps its own copy of the
    // reference and checks it at each click, so it can outlive this function and does nothing once
    // the manager is gone.
    auto call = [gmRef](void (GameManager::*op)()) {
        return [gmRef, op] {
            if (gmRef) (gmRef.Get()->*op)();
        };
    };

    // Coin counter, above the result screens' dimming so the reward is seen arriving.
    ui::Counter counter = ui::MakeCounter(e, canvas,
                                          {.name = "CoinCounter",
                                           .place = {ui::kTopRight, {-180, -84}, {280, 96}},
                                           .amountName = "Coins",
                                           .fontSize = 50,
                                           .iconSize = 104,
                                           .fill = Color::Hex(0x120a30, 0.75f),
                                           .rim = Color::Hex(0xffd54a, 0.8f)});
    eng::GameObject* counterCoin = counter.icon;
    hud->coinsText = counter.amount;

    // Complete screen: under the panel, the booster progress card, the coin reward and the doubled
    // reward, all below the top bar and above the booster bar.
    eng::GameObject* complete = hud->levelComplete.Get();
    eng::RectTransform* card = ui::Rect(e, "Progress", complete, ui::kCentre, {0, kProgressY}, {820, 200});
    ui::Shape(&card->gameObject(), ui::PanelShape(820, 200));
    // An empty first entry, so the three booster pictures take indexes 1 to 3. A loop over this
    // list must expect a null at index 0.
    hud->imagesInsideLevelComplete.push_back(eng::Ref<eng::GameObject>());
    for (int i = 0; i < 3; ++i) {
        eng::RectTransform* pic =
            ui::Rect(e, "Booster", &card->gameObject(), ui::kCentre, {-300, 0}, {170, 170});
        art::AddPerkIcon(e, &pic->gameObject(), kPerks[i].kind, 170);
        pic->gameObject().SetActive(false);
        hud->imagesInsideLevelComplete.push_back(&pic->gameObject());
    }
    InkLabel(e, &card->gameObject(), "Caption", "Free booster soon!", {90, 62}, {560, 60}, 42);
    eng::RectTransform* widget =
        ui::Rect(e, "Widget", &card->gameObject(), ui::kCentre, {90, -36}, {540, 78});
    eng::RectTransform* track = ui::Rect(e, "Track", &widget->gameObject(), ui::kCentre, {0, 0}, {540, 78});
    eng::ShapeDef trackDef = eng::ShapeDef::Pill(540, 78, Color::Hex(0x2a1f66, 0.85f));
    trackDef.outlineWidth = 5;
    trackDef.outlineColor = Color::Hex(0x6b55c9);
    ui::Shape(&track->gameObject(), trackDef);
    // 14 units smaller than the track both ways, which leaves a rim of 7 all round.
    eng::RectTransform* fillRt = ui::Rect(e, "Fill", &track->gameObject(), ui::kCentre, {0, 0}, {526, 64});
    eng::ShapeDef fill = eng::ShapeDef::Pill(526, 64, Color::Hex(0xffc531));
    fill.fill = eng::ShapeFill::VerticalGradient;
    fill.color = Color::Hex(0xffe36e);
    fill.color2 = Color::Hex(0xff9d0a);
    fill.gloss = 0.35f;
    eng::Image* fillImg = ui::Shape(&fillRt->gameObject(), fill);
    // Drawn from fillAmount, from 0 for empty to 1 for full, so progress never changes the size of
    // the rect; it starts empty.
    fillImg->type = eng::ImageType::Filled;
    fillImg->fillMethod = eng::FillMethod::Horizontal;
    fillImg->fillAmount = 0;
    hud->spinBar = fillImg;
    // This text and the "+10" of the coin reward are placeholders, kept in the UIManager so they
    // can be replaced.
    hud->spinBarText = Label(e, &widget->gameObject(), "Text", "0 / 1", {0, 2}, {500, 64}, 44,
                             Color::Hex(0x1b0f44, 0.95f), 5);

    eng::RectTransform* reward =
        ui::Rect(e, "CoinReward", complete, ui::kCentre, {0, kCoinRewardY}, {380, 110});
    eng::ShapeDef rewardPill = eng::ShapeDef::Pill(380, 110, Color::Hex(0x120a30, 0.8f));
    rewardPill.outlineWidth = 6;
    rewardPill.outlineColor = Color::Hex(0xffd54a);
    ui::Shape(&reward->gameObject(), rewardPill);
    Coin(e, &reward->gameObject(), {-118, 0}, 110);
    hud->coinText = Label(e, &reward->gameObject(), "Amount", "+10", {40, 2}, {220, 96}, 72,
                          Color::Hex(0x6b3a00, 0.95f), 6);
    hud->coinText->color = Color::Hex(0xffd54a);
    eng::Button* doubled = IconButton(e, complete, "Reward2XButton", {0, kDoubleRewardY}, {560, 140}, kOrange,
                                      "Claim x2", false, call(&GameManager::WatchAdToGet2XReward));
    hud->reward2XBtn = &doubled->gameObject();
    // The claim button is made elsewhere and may be missing; here it only gets its click handler.
    // The inner test covers an object without a Button.
    if (hud->calimBtn)
        if (auto* claim = hud->calimBtn->GetComponent<eng::Button>())
            claim->onClick.AddListener(call(&GameManager::OnClickCliamBtnLevelComplete));

    // Failed screen: the buy-slots offer first, and giving up under the failed dialog.
    const int drillPrice = gm->perks.empty() ? 100 : gm->perks[0]->perkPrice;
    eng::GameObject* adButton = nullptr;
    // Placed at y 1820: with a height of 860 its lower edge is at 1390, beyond the top of a canvas
    // that reaches 960 from its centre. It is hidden as well, so showing it takes both activating
    // it and moving it in.
    eng::RectTransform* buySlots = BuildSlotOffer(
        e, hud->levelFail.Get(), "BuySlots", {0, 1820}, drillPrice, call(&GameManager::BuyWaitingSlot),
        call(&GameManager::WatchAdToAddWaitingSlot),
        [hudRef] {
            if (hudRef) hudRef->CloseBuySlotsBox();
        },
        &adButton);
    buySlots->gameObject().SetActive(false);
    hud->buyslots = buySlots;
    hud->watchAdToGetSlot = adButton;

    // The extra-slot offer behind the locked slot (buys a Drill and uses it at once).
    eng::GameObject* extraAd = nullptr;
    // Unlike the offer on the failed screen, this one has a dimming backdrop of its own and sits
    // in the middle, so switching the root on is enough to show it.
    eng::GameObject* extraRoot = ui::MakeBackdrop(e, canvas, {"BuyExtraSlot", 0.62f});
    BuildSlotOffer(
        e, extraRoot, "Box", {0, 0}, drillPrice, call(&GameManager::BuyPerk),
        call(&GameManager::WatchAdToGetDrillPerk),
        [hudRef] {
            if (hudRef) hudRef->OffPanel(hudRef->buyExtraSlot.Get());
        },
        &extraAd);
    extraRoot->SetActive(false);
    hud->buyExtraSlot = extraRoot;

    // Buy-booster dialog: its first child is the box that the panel animation scales.
    eng::GameObject* buyRoot = ui::MakeBackdrop(e, canvas, {"BuyPerks", 0.62f});
    buyRoot->AddComponent<eng::CanvasGroup>();
    eng::RectTransform* box = ui::Rect(e, "Box", buyRoot, ui::kCentre, {0, 0}, {820, 1080});
    eng::GameObject* b = &box->gameObject();
    ui::Shape(b, ui::PanelShape(820, 1080));
    eng::Text* header = nullptr;
    // The ribbon object is kept because the small picture below is attached to it; the title text
    // goes to the UIManager so the same dialog can serve any booster.
    eng::GameObject* ribbon = Ribbon(e, b, "Drill", Color::Hex(0x8f7bff), 600, &header);
    hud->headerText = header;
    // Shares its centre with the picture and is made first, so the rays lie behind it.
    eng::RectTransform* shine = ui::Rect(e, "Shine", b, ui::kCentre, {0, 230}, {560, 560});
    ui::Shape(&shine->gameObject(), art::Shine(560));
    hud->shine = &shine->gameObject();
    eng::RectTransform* picture = ui::Rect(e, "Picture", b, ui::kCentre, {0, 230}, {300, 300});
    // Index 0 of mainImage is the large picture and index 1 the small one on the ribbon. Both
    // start as the Drill, and a change of booster has to set both.
    hud->mainImage.push_back(ui::Shape(&picture->gameObject(), art::PerkSilhouette(PerkType::Drill, 300)));
    eng::RectTransform* small = ui::Rect(e, "SmallPicture", ribbon, ui::kCentre, {-220, 10}, {96, 96});
    hud->mainImage.push_back(ui::Shape(&small->gameObject(), art::PerkSilhouette(PerkType::Drill, 96)));
    hud->useText = InkLabel(e, b, "Use", "", {0, -30}, {720, 140}, 44);
    // The buttons are grouped under one object so they can be hidden in one step.
    eng::RectTransform* group = ui::Rect(e, "Buttons", b, ui::kCentre, {0, -300}, {820, 400});
    eng::Text* price = nullptr;
    IconButton(e, &group->gameObject(), "BuyButton", {0, 80}, {560, 150}, kGreen, "100", true,
               call(&GameManager::BuyPerk), &price);
    // The "100" above is only a starting value; the text is kept so the price can follow the
    // chosen booster.
    hud->perkPriceText = price;
    eng::Button* watch = IconButton(e, &group->gameObject(), "WatchAdButton", {0, -90}, {560, 150}, kOrange,
                                    "Free", false, call(&GameManager::WatchAdToGetPerk));
    hud->watchAdToGetPerk = &watch->gameObject();
    hud->btns = &group->gameObject();
    // Takes the same centre as the button group and starts hidden, since the two would overlap.
    eng::RectTransform* got = ui::Rect(e, "GetIt", b, ui::kCentre, {0, -300}, {700, 200});
    InkLabel(e, &got->gameObject(), "Text", "Got it!", {0, 0}, {700, 120}, 60);
    got->gameObject().SetActive(false);
    hud->getIt = &got->gameObject();
    CloseButton(e, b, {360, 470}, [hudRef] {
        if (hudRef) hudRef->DisplayHideAddPerkDialog(false);
    });
    buyRoot->SetActive(false);
    hud->buyPerksPanel = buyRoot;

    // Coins fly from the reward to the counter; each arrival is one coin.
    eng::RectTransform* burstRt = ui::Stretched(e, "CoinsParticle", canvas);
    auto* burst = burstRt->gameObject().AddComponent<frame::CoinBurst>();
    // The coins head for the counter's icon and not its number, so the counter has to be built
    // before the bursts.
    burst->target = counterCoin;
    burst->origin = {0, kCoinRewardY};
    burst->onParticleAttracted = call(&GameManager::OnParticleAttracted);
    gm->coinsParticle = &burstRt->gameObject();
    // A second burst for the doubled reward. It has the same target, origin and arrival callback
    // and differs only in its stagger, so each of its coins is counted in the same way.
    eng::RectTransform* burst2Rt = ui::Stretched(e, "CoinsParticle2X", canvas);
    auto* burst2 = burst2Rt->gameObject().AddComponent<frame::CoinBurst>();
    burst2->target = counterCoin;
    burst2->origin = {0, kCoinRewardY};
    burst2->stagger = 0.04f;
    burst2->onParticleAttracted = call(&GameManager::OnParticleAttracted);
    gm->coinsParticle2X = &burst2Rt->gameObject();

    // The counter draws over the result screens, the dialogs over everything.
    counter.root->SetSiblingIndex(hud->levelFail->GetSiblingIndex() + 1);

    // The skip button is optional, and so is the Button on its object; without either, no handler
    // is attached.
    if (gm->skipLevelBtn)
        if (auto* skip = gm->skipLevelBtn->gameObject().GetComponent<eng::Button>())
            skip->onClick.AddListener(call(&GameManager::WatchAdToSkkipLevel));
    RewardOnStart() = [](GameManager& g) { g.CheckForRewardOnStart(); };
    e.CreateObject("ExtraSlotTap")->AddComponent<ExtraSlotTap>();

    frame::CreateSceneToast(e, canvas);
}

}  // namespace screwsort::scene
