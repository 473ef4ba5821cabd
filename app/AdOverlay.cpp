// House-advert overlay: a dimmed backdrop, a card with a countdown and a close button.
#include "app/AdOverlay.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/Image.h"
#include "frame/AdvertisedAppsStore.h"
#include "frame/AppIconView.h"
#include "frame/ui/Kit.h"

namespace app {

using namespace eng;

namespace {
namespace ui = frame::ui;

// Draws a full-screen advert card and a bottom banner on one canvas that outlives scene changes,
// both driven by asking the advert service for its state on each update. Create builds the objects
// up front, hidden, and Update then switches visibility and rewrites texts. The last applied state
// is remembered, so fades, reserved space and the button's shape change only on a transition.
// Closing runs the other way: the button asks the service, and the card fades once the service
// stops reporting a full-screen advert.
Text* Label(Engine& e, const char* name, GameObject* parent, Vec2 pos, Vec2 size, float fontSize, Color c) {
    TextDef look = ui::BodyText(fontSize);
    look.color = c;
    return ui::Label(&ui::Rect(e, name, parent, ui::kCentre, pos, size)->gameObject(), "", look);
}

// Used both to build the button and to reshape it in Update, so the two shapes keep the same size.
constexpr Vec2 kCloseSize{420, 130};
}  // namespace

AdOverlay* AdOverlay::Create(Engine& e, platform::AdService* ads) {
    GameObject* root = e.CreateObject("AdOverlay");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 1000;          // above every scene's UI
    canvas->coversReservedBottom = true;  // it draws the banner there
    auto* group = root->AddComponent<CanvasGroup>();
    // Hidden and untouchable matches shown_ starting as false; Update changes these only when that
    // flag flips.
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* self = root->AddComponent<AdOverlay>();
    self->ads_ = ads;
    self->group_ = Ref<CanvasGroup>(group);

    self->BuildBanner();  // first, so a full-screen advert draws over it

    // The card sits on a backdrop that takes every touch around it while the advert shows.
    ui::MakeBackdrop(e, root, {"Backdrop", 0.68f});
    auto* card = ui::Rect(e, "Card", root, ui::kCentre, {0, 40}, {860, 1080});
    ui::TouchShape(&card->gameObject(), ui::PanelShape(860, 1080));
    self->card_ = Ref<GameObject>(&card->gameObject());

    auto* art = ui::Rect(e, "Art", &card->gameObject(), ui::kCentre, {0, 170}, {700, 460});
    ShapeDef artShape = ShapeDef::RoundedRect(700, 460, 36, Color::Hex(0x7b5cff));
    artShape.fill = ShapeFill::VerticalGradient;
    artShape.color2 = Color::Hex(0x3d2a9e);
    artShape.gloss = 0.3f;
    ui::Shape(&art->gameObject(), artShape);
    auto* star = ui::Rect(e, "Star", &art->gameObject(), ui::kCentre, {0, 0}, {220, 220});
    ShapeDef starShape;
    starShape.kind = ShapeKind::Star;
    starShape.width = starShape.height = 220;
    starShape.cornerRadius = 12;
    starShape.color = Color::Hex(0xffd23f);
    starShape.bevelWidth = 10;
    starShape.shadowBlur = 10;
    ui::Shape(&star->gameObject(), starShape);
    // Linear easing keeps the speed even across the loop's seam, at 360 / 6 = 60 degrees a second.
    // Unscaled time keeps the star turning while game time is stopped.
    Tweens::RotateAdd(&star->gameObject(), {0, 0, 360}, 6.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetUnscaled(true);

    GameObject* c = &card->gameObject();
    // The three labels start empty; Update fills them in the same pass that starts the fade-in.
    self->title_ = Ref<Text>(Label(e, "Title", c, {0, -130}, {780, 90}, 60, Color::Hex(0x2a1f4a)));
    self->body_ = Ref<Text>(Label(e, "Body", c, {0, -215}, {760, 80}, 38, Color::Hex(0x5d5585)));
    self->countdown_ = Ref<Text>(Label(e, "Countdown", c, {0, -290}, {760, 70}, 40, Color::Hex(0x7b5cff)));

    // The Secondary kind must agree with closeIsGreen_ starting as false, since Update reshapes
    // the button only when that flag differs from the advert's watched state.
    Button* btn = ui::MakeButton(e, c,
                                 {.name = "Close",
                                  .place = {ui::kCentre, {0, -410}, kCloseSize},
                                  .kind = ui::ButtonKind::Secondary,
                                  .fontSize = 50,
                                  .onClick = [self] { self->CloseTapped(); }});
    self->closeImage_ = Ref<Image>(btn->gameObject().GetComponent<Image>());
    self->closeLabel_ = Ref<Text>(btn->gameObject().GetComponentInChildren<Text>(true));

    e.DontDestroyOnLoad(root);
    return self;
}

namespace {
constexpr double kBannerAppSeconds = 12;  // each advertised app shows this long
}

void AdOverlay::BuildBanner() {
    Engine& e = engine();
    auto* rt =
        ui::Rect(e, "Banner", &gameObject(), ui::kBottom, {0, kBannerHeight / 2}, {1080, kBannerHeight});
    GameObject* b = &rt->gameObject();
    banner_ = b;
    // Its own group: the overlay's group is transparent and takes no touches while no card shows.
    auto* group = b->AddComponent<CanvasGroup>();
    group->ignoreParentGroups = true;
    ShapeDef strip = ShapeDef::RoundedRect(1080, kBannerHeight, 0, Color::Hex(0xffffff));
    strip.fill = ShapeFill::VerticalGradient;
    strip.color2 = Color::Hex(0xece8ff);
    ui::TouchShape(b, strip);
    auto* edge = ui::Rect(e, "Edge", b, ui::kTop, {0, -3}, {1080, 6});
    ui::Shape(&edge->gameObject(), ShapeDef::RoundedRect(1080, 6, 0, Color::Hex(0x6b55c9, 0.5f)));
    auto* tap = b->AddComponent<Button>();
    // At a scale of 1 a press leaves the full-width strip its size, so its ends stay at the
    // screen's sides.
    tap->pressedScale = 1;
    Ref<AdOverlay> self(this);
    // The index is read at the tap, not when the listener is added, so the store page belongs to
    // the app on show at that moment.
    tap->onClick.AddListener([self] {
        if (self) frame::OpenStorePage(self->bannerApp_);
    });

    // App 0 is a placeholder until ShowBannerApp picks one.
    bannerIcon_ = frame::MakeAppIcon(e, b, {ui::kLeft, {110, 0}, {112, 112}}, 0);
    auto* tag = ui::Rect(e, "AdTag", b, ui::kTopLeft, {34, -22}, {52, 32});
    ui::Shape(&tag->gameObject(), ShapeDef::RoundedRect(52, 32, 8, Color::Hex(0xffb81f)));
    TextDef tagText;
    tagText.fontSize = 22;
    tagText.color = Color::Hex(0x5a3300);
    ui::Label(&ui::Rect(e, "Label", &tag->gameObject(), ui::kCentre, {0, 0}, {52, 30})->gameObject(), "Ad",
              tagText);

    TextDef name;
    name.fontSize = 46;
    // A long name shrinks from 46 towards 30 on its single line instead of wrapping into the line
    // below.
    name.wrap = false;
    name.bestFit = true;
    name.minFontSize = 30;
    name.color = frame::palette::kInk;
    name.alignment = TextAnchor::MiddleLeft;
    bannerName_ = ui::Label(&ui::Rect(e, "Name", b, ui::kLeft, {420, 22}, {500, 60})->gameObject(), "", name);
    // Copying the name's look carries over the single line, best fit and left alignment; only the
    // sizes and colour differ.
    TextDef line = name;
    line.fontSize = 30;
    line.minFontSize = 22;
    line.color = frame::palette::kInkSoft;
    ui::Label(&ui::Rect(e, "Line", b, ui::kLeft, {420, -30}, {500, 44})->gameObject(),
              "Free puzzle fun - tap to play", line);
    auto* install = ui::Rect(e, "Install", b, ui::kRight, {-150, 0}, {240, 100});
    ui::Shape(&install->gameObject(), ui::ButtonShape(240, 100, frame::palette::kAdvert, 10));
    ui::Label(&ui::Rect(e, "Label", &install->gameObject(), ui::kCentre, {0, 5}, {220, 80})->gameObject(),
              "Install", 44, frame::palette::Darken(frame::palette::kAdvert, 0.55f));
    // Inactive matches bannerShown_ starting as false, so the first shown banner counts as a
    // change.
    b->SetActive(false);
}

// Accepts any index near the list and wraps it both ways: with 5 apps, 5 becomes 0 and -1 becomes
// (-1 + 5) % 5 = 4. An empty list returns before the division by n and leaves the banner as it
// was.
void AdOverlay::ShowBannerApp(int index) {
    const int n = static_cast<int>(frame::Advertised().apps.size());
    if (n == 0) return;
    bannerApp_ = ((index % n) + n) % n;
    bannerSince_ = 0;
    frame::SetAppIcon(bannerIcon_.Get(), bannerApp_);
    if (bannerName_) bannerName_->text = frame::Advertised().apps[static_cast<std::size_t>(bannerApp_)].name;
}

void AdOverlay::UpdateBanner() {
    const bool shown = ads_ && ads_->IsBannerShown();
    // Reserving space and switching the strip happen only on a change, not on every frame.
    if (shown != bannerShown_) {
        bannerShown_ = shown;
        engine().SetReservedBottom(shown ? kBannerHeight : 0);
        if (banner_) banner_->SetActive(shown);
        // The game's random source is left alone, so seeded runs play the same with a banner.
        if (shown) ShowBannerApp(static_cast<int>(engine().time().frameCount % 997));
    }
    if (!shown) return;
    bannerSince_ += engine().time().unscaledDeltaTime;
    // ShowBannerApp sets the timer back to zero, so time beyond the 12 seconds is dropped, and the
    // step past the last app wraps to the first.
    if (bannerSince_ >= kBannerAppSeconds) ShowBannerApp(bannerApp_ + 1);
}

void AdOverlay::OnDestroy() {
    // The reserved strip is the engine's state, not this component's, so it would stay reserved
    // after the banner is gone.
    if (bannerShown_) engine().SetReservedBottom(0);
}

void AdOverlay::CloseTapped() {
    // Hides nothing itself: the card stays until Update sees the showing end. The tap is passed on
    // even while the label reads "Please wait".
    if (ads_) ads_->Close();
}

void AdOverlay::Update() {
    UpdateBanner();
    std::optional<platform::AdShowing> s = ads_ ? ads_->Showing() : std::nullopt;
    // A banner can be the current showing too, but UpdateBanner draws it, so it must not open the
    // card.
    bool fullScreen = s && s->kind != platform::AdKind::kBanner;
    if (fullScreen != shown_) {
        shown_ = fullScreen;
        // Touches switch at once while the alpha takes 0.2 seconds, so a card that is fading out
        // no longer blocks the game.
        group_->blocksRaycasts = fullScreen;
        group_->interactable = fullScreen;
        // An advert that opens during the previous fade-out would otherwise have two tweens
        // pulling the alpha in opposite directions.
        Tweens::Kill(&gameObject());
        Tweens::Alpha(&gameObject(), fullScreen ? 1.0f : 0.0f, 0.2f).SetUnscaled(true);
        if (fullScreen && card_) {
            // The card grows from 85 per cent, and OutBack carries it slightly past full size
            // before it settles.
            card_->transform().SetLocalScale(0.85f);
            Tweens::Scale(card_.Get(), 1.0f, 0.3f).SetEase(Ease::OutBack).SetUnscaled(true);
        }
    }
    // Leaving here keeps the last texts on the card while it fades out.
    if (!fullScreen) return;
    title_->text = s->title.empty() ? "A word from our puzzles" : s->title;
    body_->text = s->body;
    // The countdown rounds up, so 4.2 seconds left reads "5 s" and "0 s" does not appear while
    // time remains.
    if (s->watched)
        countdown_->text = "Reward ready!";
    else
        countdown_->text = "Ends in " + std::to_string(static_cast<int>(std::ceil(s->secondsLeft))) + " s";
    // Watched is tested first, so an earned reward reads "Continue" whatever canClose says.
    closeLabel_->text = s->watched ? "Continue" : (s->canClose ? "Close" : "Please wait");
    // The colour outlasts an advert: after a watched one the button is still green, and the next
    // unwatched one turns it back here.
    if (s->watched != closeIsGreen_ && closeImage_) {
        // Green once the reward is earned, grey-blue while closing would forfeit it.
        closeIsGreen_ = s->watched;
        const ui::ButtonKind kind = closeIsGreen_ ? ui::ButtonKind::Go : ui::ButtonKind::Secondary;
        closeImage_->SetShape(ui::ButtonShape(kCloseSize.x, kCloseSize.y, ui::ButtonFill(kind)));
        closeLabel_->outlineColor = ui::palette::Darken(ui::ButtonFill(kind), 0.55f).WithAlpha(0.95f);
    }
}

void AdOverlay::Inspect(Inspector& in) const {
    // This is the target state, so it already reads false while the card is still fading out.
    in.Field("shown", shown_);
    in.Field("bannerShown", bannerShown_);
    if (bannerShown_ && bannerName_) in.Field("bannerApp", bannerName_->text);
    if (title_) in.Field("title", title_->text);
    if (countdown_) in.Field("countdown", countdown_->text);
}

}  // namespace app
