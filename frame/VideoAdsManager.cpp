// The panel: a card with the clip, the app's name, an install button and a close button.
#include "frame/VideoAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/AppIconView.h"
#include "frame/CloseOnBack.h"
#include "frame/GlobalValues.h"
#include "frame/ui/Kit.h"

namespace frame {

using namespace eng;

namespace {
// Builds the video panel and the canvas that carries it, both as engine templates. MyAds
// instantiates "Ads", whose builder adds a VideoAdsManager and has it instantiate "VideoAdPanel"
// inside the canvas. Both templates must therefore be registered before MyAds starts; a missing
// one ends the chain quietly with no panel. From then on OpenVideoAd reaches the panel through
// VideoAds::instance, not through the manager.
constexpr int kAdsCanvasOrder = 900;  // over screens and the wallet, under the age gate and toasts

GameObject* BuildPanel(Engine& e, GameObject* parent) {
    GameObject* root = &ui::Rect(e, "VideoAd", parent, ui::kCentre, {0, 0}, {880, 1280})->gameObject();
    GameObject* card = &ui::Rect(e, "Card", root, ui::kCentre, {0, 0}, {880, 1280})->gameObject();
    ui::TouchShape(card, ui::PanelShape(880, 1280));

    auto* clipRt = ui::Rect(e, "Clip", card, ui::kTop, {0, -470}, {760, 820});
    GameObject* clip = &clipRt->gameObject();
    clip->AddComponent<RectMask2D>();
    auto* bg = clip->AddComponent<Image>();
    bg->raycastTarget = true;
    auto* player = clip->AddComponent<PromoClip>();
    player->background = bg;
    for (int i = 0; i < 9; ++i) {
        GameObject* m = &ui::Rect(e, "Mark", clip, ui::kCentre, {0, 0}, {90, 90})->gameObject();
        // The marks lie over the clip, so they ignore touches and leave them to the clip's own
        // button.
        m->AddComponent<Image>()->raycastTarget = false;
        player->marks.push_back(m);
    }
    player->icon = MakeAppIcon(e, clip, {ui::kCentre, {0, 80}, {320, 320}}, 0);
    GameObject* cta = &ui::Rect(e, "PlayFree", clip, ui::kBottom, {0, 120}, {420, 110})->gameObject();
    ui::Shape(cta,
              ui::DarkPillShape(420, 110, Color::Hex(0x1e1838, 0.55f), Color::White().WithAlpha(0.6f), 5));
    ui::Label(&ui::Rect(e, "Label", cta, ui::kCentre, {0, 2}, {400, 90})->gameObject(), "PLAY FREE", 54);
    player->cta = cta;
    // A tap anywhere on the clip goes to the store, as on a video advert.
    auto* tap = clip->AddComponent<Button>();
    tap->pressedScale = 0.98f;

    TextDef name;
    name.fontSize = 72;
    name.wrap = false;
    name.bestFit = true;
    name.minFontSize = 44;
    name.color = palette::kInk;
    // Starts empty because ShowAd writes the name. VideoAds::Awake finds this label by the path
    // "Card/AppName", so renaming either object breaks the lookup.
    ui::Label(&ui::Rect(e, "AppName", card, ui::kBottom, {0, 330}, {780, 100})->gameObject(), "", name);

    // Added after the card is filled, so the label and the PromoClip exist when VideoAds::Awake
    // searches for them.
    auto* ads = root->AddComponent<VideoAds>();
    Ref<VideoAds> self(ads);
    // Shared by the clip and the Install button, so both open the store and pick the next app.
    auto click = [self] {
        if (self) self->OnClick();
    };
    tap->onClick.AddListener(click);
    ui::MakeButton(e, card,
                   {.name = "Install",
                    .place = {ui::kBottom, {0, 150}, {560, 160}},
                    .text = "Install",
                    .kind = ui::ButtonKind::Advert,
                    .fontSize = 64,
                    .onClick = click});
    Button* close = ui::MakeIconButton(
        e, card,
        {.name = "Close", .place = {ui::kTopRight, {-20, -20}, {120, 120}}, .glyph = "X", .onClick = [self] {
             if (self) self->CloseVideoAd();
         }});
    close->gameObject().AddComponent<CloseOnBack>();
    return root;
}

GameObject* BuildAds(Engine& e, GameObject* parent) {
    GameObject* root = e.CreateObject("Ads", parent);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kAdsCanvasOrder;
    // Must be the first child: VideoAds::Shade looks only at child 0 and checks its name. It stays
    // inactive until the panel opens.
    GameObject* shade = ui::MakeBackdrop(e, root, {.name = "Shade"});
    shade->SetActive(false);
    auto* m = root->AddComponent<VideoAdsManager>();
    // Set before ShowAd, which returns null without a canvas.
    m->canvas = root;
    m->ShowAd();
    return root;
}
}  // namespace

void VideoAdsManager::Awake() { instance = this; }

void VideoAdsManager::OnDestroy() {
    // Clears the reference only if a later manager has not taken it over.
    if (instance.Get() == this) instance.Reset();
}

// Each call instantiates another panel; it does not look for an existing one. The result is null
// when the canvas, the template or the new object is missing.
VideoAds* VideoAdsManager::ShowAd() {
    if (!canvas || !engine().HasTemplate(prefab)) return nullptr;
    GameObject* panel = engine().Instantiate(prefab, canvas.Get());
    if (!panel) return nullptr;
    // Index 1 puts the panel just after the shade at 0, so the shade keeps the place
    // VideoAds::Shade expects and is drawn behind the panel.
    panel->SetSiblingIndex(1);
    return panel->GetComponent<VideoAds>();
}

void VideoAdsManager::Inspect(Inspector& in) const {
    in.Field("prefab", prefab);
    in.Field("canvas", canvas);
}

void MyAds::Start() {
    // Once per process; tests run several engines in one process, so this engine's own object
    // decides too.
    GameObject* existing = engine().Find(myAds);
    // In a second engine adsActive is still true but Find returns null, so the object is made
    // again there.
    if (GlobalValues::adsActive && existing && engine().IsPersistent(existing)) return;
    if (!engine().HasTemplate(myAds)) return;
    GameObject* ads = engine().Instantiate(myAds);
    if (!ads) return;
    // The Find above searches for the text in myAds, "Ads" by default, so this name is how a later
    // MyAds recognises the object.
    ads->name = "Ads";
    GlobalValues::adsActive = true;
    engine().DontDestroyOnLoad(ads);
}

void RegisterVideoAdTemplates(Engine& e) {
    // The checks make repeated calls harmless: a template already registered under the name is
    // kept.
    if (!e.HasTemplate("VideoAdPanel")) e.RegisterTemplate("VideoAdPanel", BuildPanel);
    if (!e.HasTemplate("Ads")) e.RegisterTemplate("Ads", BuildAds);
}

VideoAds* OpenVideoAd() {
    // Uses the panel that woke last; with none, nothing opens and the caller gets null.
    VideoAds* v = VideoAds::instance.Get();
    if (v) v->OpenVideoAd();
    return v;
}

}  // namespace frame
