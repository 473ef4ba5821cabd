/*
 * Runs the picture list from loading the order to opening a picture. Start launches LoadOrder,
 * which waits for a country, reads the matching order file and has BuildCells lay out the cards;
 * from then on LateUpdate loads and drops thumbnails as the view moves. The plans, cell objects,
 * load flags and placeholders are vectors sharing one index, so they must be rebuilt together.
 * Taps arrive in buttonClick, which stores the picture number in GlobalValues and then unlocks the
 * cell, opens a panel or changes scene according to the cell's tag.
 */
#include "colouring/list/ListManager.h"

#include <algorithm>
#include <filesystem>

#include "colouring/PictureAsset.h"
#include "colouring/RunTimeColorModifire.h"
#include "colouring/list/ListCells.h"
#include "colouring/rules/ColouringKeys.h"
#include "colouring/rules/PictureOrder.h"
#include "colouring/rules/PicturePreview.h"
#include "colouring/share/ShareUpdated.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/render/Texture.h"
#include "engine/media/resources/Resources.h"
#include "frame/AdsManager.h"
#include "frame/Animations.h"
#include "frame/GlobalValues.h"
#include "frame/LoadingScript.h"
#include "frame/SoundManager.h"
#include "frame/Toast.h"
#include "platform/Current.h"

namespace colouring {

using frame::GlobalValues;

namespace {
// Side of the square preview drawn when no thumbnail file can be used: 256 * 256 pixels of four
// bytes are 262144 bytes each, which is why distant ones are dropped.
constexpr int kPreviewPixels = 256;
constexpr const char* kProductFile = "TorvixPuzzles";  // the product name as the order files spell it

void Click() {
    if (SoundsWrapper::SoundManager::instance)
        SoundsWrapper::SoundManager::instance->PlaySound(SoundsWrapper::SoundType::Click);
}

void ChangeScene(const std::string& scene, bool right) {
    if (frame::LoadingScript::instance) frame::LoadingScript::instance->ChangeScene(scene, right, 0);
}

// Opens through the animator when there is one and otherwise just activates the panel, so panels
// work without it. Null panels are ignored, as in Close.
void Open(eng::GameObject* panel) {
    if (!panel) return;
    if (frame::Animations::instance)
        frame::Animations::instance->OpenPanel(panel, false);
    else
        panel->SetActive(true);
}

void Close(eng::GameObject* panel) {
    if (!panel) return;
    if (frame::Animations::instance)
        frame::Animations::instance->ClosePanel(panel);
    else
        panel->SetActive(false);
}

// Cells carry their picture number as their object name. A name that is no number, such as "Game",
// makes stoi throw and yields -1, which buttonClick treats as no picture.
int PictureNumber(const eng::GameObject* cell) {
    try {
        return std::stoi(cell->name);
    } catch (const std::exception&) { return -1; }
}
}  // namespace

void ListManager::Awake() { instance = eng::Ref<ListManager>(this); }

void ListManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so a list that has registered
    // itself since is not unregistered by this one's end.
    if (instance.Get() == this) instance = {};
}

void ListManager::OnEnable() {
    escapeId_ = frame::LoadingScript::OnEscape.AddListener(
        [this] {
            // An open panel takes the back key itself (its close button closes it).
            for (eng::GameObject* panel : {resumePanel, unlockPanel})
                if (panel && panel->activeSelf()) return;
            back();
        },
        this);
}

void ListManager::OnDisable() { frame::LoadingScript::OnEscape.RemoveListener(escapeId_); }

void ListManager::Start() {
    instance = eng::Ref<ListManager>(this);
    engine().input().multiTouchEnabled = true;
    if (SoundsWrapper::SoundManager::instance)
        SoundsWrapper::SoundManager::instance->PlayBackGroundSound(GlobalValues::isMusicOn());
    StartRoutine(LoadOrder());
}

// Coroutine that ends with a built list in each case. If the country has no file of its own, the
// "Default" one is tried; if there is no readable order at all, the error is logged and the layout
// runs on an empty order. Unscaled time is used, so a changed game time scale does not stretch the
// wait.
eng::Routine ListManager::LoadOrder() {
    // The lookup runs on its own; a lookup that ends without a country must not leave the list
    // empty, so after a short wait the shipped "Default" order is used.
    waitStart_ = eng::Time::unscaledTimeAsDouble();
    co_await eng::WaitUntil{[this] {
        return !GlobalValues::Country.empty() ||
               eng::Time::unscaledTimeAsDouble() - waitStart_ >= countryWaitSeconds;
    }};
    const std::string country = GlobalValues::Country.empty() ? "Default" : GlobalValues::Country;
    const std::string base = GlobalValues::localizationDirectory + "/" + kProductFile;
    std::optional<std::string> text = eng::Resources::LoadText(base + country);
    orderName_ = country;
    if (!text) {
        text = eng::Resources::LoadText(base + "Default");
        orderName_ = "Default";
    }
    std::optional<ImageLists> lists;
    if (text) {
        std::string error;
        lists = ParseImageLists(*text, &error);
        if (!lists) eng::Log::Error("picture order " + orderName_ + ": " + error);
    } else {
        eng::Log::Error("no picture order for " + country + " nor Default");
    }
    // Only the first category of the file supplies pictures. The order is kept in a member because
    // buttonClick later looks up a picture's position in it.
    order_ = lists && !lists->categories.empty() ? lists->categories[0].imagesList : std::vector<int>{};
    BuildCells(order_);
    // Set last: LateUpdate returns until this is true, so it never indexes vectors that are still
    // being filled.
    ready_ = true;
}

void ListManager::BuildCells(const std::vector<int>& order) {
    ListLayoutOptions o;
    o.adsOffset = GlobalValues::adsOffset;
    // The scene's AdsManager decides how many cross-promotion cells there are.
    o.adsCells = frame::AdsManager::instance ? frame::AdsManager::instance->adsCells() : 0;
    // The layout asks the preferences which pictures are open. The key and the value 1 must match
    // what Unlock writes, or pictures would be locked again on the next visit.
    auto& prefs = platform::Prefs();
    specs_ = LayoutCells(
        order, [&prefs](int n) { return prefs.GetInt(UnlockedKey(n), 0) == 1; }, o);
    cellObjects_ = MakeCells(engine(), content, specs_, *this);
    thumbDone_.assign(specs_.size(), false);
    placeholders_.assign(specs_.size(), std::nullopt);
}

void ListManager::LateUpdate() {
    if (!ready_ || !viewport) return;
    // Cells within half a screen of the view get their pictures, a few per frame; cells more than
    // a screen and a half away let theirs go, so scrolling the whole list keeps a few screens of
    // pictures, not all of them.
    const eng::Rect view = viewport->CanvasRect();
    // Tells whether a rect overlaps the view stretched by the given number of view heights above
    // and below. For a view 1640 high, 0.5 adds 820 on each side and 1.5 adds 2460. Loading at the
    // first and dropping at the second leaves a band where nothing changes, so small scrolls back
    // and forth do not reload pictures.
    auto within = [&view](const eng::Rect& r, float screens) {
        const float margin = view.h * screens;
        return r.y <= view.y + view.h + margin && r.y + r.h >= view.y - margin;
    };
    int budget = thumbnailsPerFrame;
    for (size_t i = 0; i < cellObjects_.size(); ++i) {
        if (specs_[i].kind == CellKind::Game) continue;
        auto* rt = cellObjects_[i]->GetComponent<eng::RectTransform>();
        if (!rt) continue;
        const eng::Rect r = rt->CanvasRect();
        if (thumbDone_[i]) {
            if (!within(r, 1.5f)) DropThumbnail(i);
        } else if (budget > 0 && within(r, 0.5f)) {
            LoadThumbnail(i);
            --budget;
        }
    }
}

// A placeholder exists exactly while its cell shows a picture, so counting the filled ones counts
// the pictures held. Cells marked done without a picture, such as adverts, are not counted.
int ListManager::thumbnailsHeld() const {
    return int(std::count_if(placeholders_.begin(), placeholders_.end(),
                             [](const auto& p) { return p.has_value(); }));
}

// Undoes LoadThumbnail. The flag is cleared even when no picture was held, so a cell whose load
// failed is tried again after it has scrolled far away and come back.
void ListManager::DropThumbnail(size_t i) {
    thumbDone_[i] = false;
    if (!placeholders_[i]) return;
    eng::GameObject* cell = cellObjects_[i];
    auto* image = cell->childCount() > 0 ? cell->GetChild(0)->GetComponent<eng::Image>() : nullptr;
    if (image) {
        image->sprite = nullptr;
        if (placeholders_[i]->shape) image->SetShape(*placeholders_[i]->shape);
        image->color = placeholders_[i]->color;
        image->preserveAspect = placeholders_[i]->preserveAspect;
    }
    placeholders_[i].reset();
}

// Fills child 0 from the thumbnail file if there is one, else from a preview drawn out of the
// picture's template. The cell is marked done before anything can fail; otherwise a picture that
// cannot load would be tried again each frame and use up the budget of the others.
void ListManager::LoadThumbnail(size_t i) {
    thumbDone_[i] = true;
    eng::GameObject* cell = cellObjects_[i];
    auto* image = cell->childCount() > 0 ? cell->GetChild(0)->GetComponent<eng::Image>() : nullptr;
    if (!image) return;
    std::shared_ptr<eng::Texture> tex;
    const CellPlan& s = specs_[i];
    if (s.kind == CellKind::Ads) return;  // the cross-promotion cell draws its own app
    const std::string thumb = ThumbnailPath(s.number);
    std::error_code ec;
    // The error_code form of exists reports a file system error as false instead of throwing, and
    // the template is used then.
    if (!thumb.empty() && std::filesystem::exists(thumb, ec)) tex = eng::Texture::Load(thumb);
    if (!tex) {
        if (auto t = LoadPictureTemplate(s.number)) {
            tex =
                eng::Texture::FromRGBA(kPreviewPixels, kPreviewPixels, RasterisePreview(*t, kPreviewPixels));
            // Drawn again from the picture when read, so a GPU's copy is the only one kept.
            if (tex)
                tex->SetPixelSource([n = s.number] {
                    auto again = LoadPictureTemplate(n);
                    return again ? RasterisePreview(*again, kPreviewPixels) : std::vector<uint8_t>();
                });
        }
    }
    if (!tex) return;
    // Must be recorded before the lines below change the image, since DropThumbnail restores
    // exactly these values.
    placeholders_[i] =
        Placeholder{image->shape() ? std::optional<eng::ShapeDef>(*image->shape()) : std::nullopt,
                    image->color, image->preserveAspect};
    image->ClearShape();
    image->sprite = eng::Sprite::Create(tex);
    if (image->sprite->name.empty()) image->sprite->name = "Preview " + std::to_string(s.number);
    image->color = eng::Color::White();
    image->preserveAspect = true;
    ++thumbnailsLoaded_;
}

void ListManager::buttonClick(eng::GameObject* cell) {
    if (!cell) return;
    Click();
    const int n = PictureNumber(cell);
    if (cell->tag == "Ads") return;  // its own button goes through the AdsManager
    // Handled before the number check, because the game card's name gives -1 and would be turned
    // away there.
    if (cell->tag == "Game") {
        if (ListHooks::openMiniGameMenu)
            ListHooks::openMiniGameMenu();
        else
            ChangeScene("Home", false);
        return;
    }
    if (n < 0) return;
    GlobalValues::currentImage = n;
    // ListPosition takes a whole ImageLists, so the loaded order is wrapped in one with a single
    // nameless category.
    GlobalValues::jumpToIndex(ListPosition(ImageLists{"", {{"", order_, {}}}}, n));
    // Cleared on each picture tap so an earlier choice does not carry over; Resume sets it again
    // when the player answers the panel.
    RunTimeColorModifire::isResume = false;
    if (cell->tag == "Lock") {
        // Remembered for watchVideoAd, which unlocks this cell. The panel borrows the sprite the
        // cell shows now, which is null if its thumbnail is not loaded.
        currentSelectedImage = cell;
        auto* img = cell->childCount() > 0 ? cell->GetChild(0)->GetComponent<eng::Image>() : nullptr;
        if (lockdImage && img) {
            lockdImage->sprite = img->sprite;
            lockdImage->preserveAspect = true;
        }
        Open(unlockPanel);
        return;
    }
    if (cell->tag == "Like") {
        Click();
        if (ListHooks::openLikeUsLink) ListHooks::openLikeUsLink();
        // Unlocks at once but does not open the picture; the next tap finds the tag "Unlock" and
        // falls through to the colouring screen.
        Unlock(cell, n, false);
        return;
    }
    if (cell->tag == "Share") {
        Click();
        ShareUpdated::ShareScreenshotWithText(icon ? icon->texture : nullptr);
        Unlock(cell, n, false);
        return;
    }
    // Progress above 0 means the picture was begun, so the player is asked first; a missing key
    // reads as 0 and opens the colouring screen directly.
    if (platform::Prefs().GetFloat(PercentageKey(n), 0) > 0)
        Open(resumePanel);
    else
        ChangeScene("Coloring", true);
}

// Stores the unlock, then brings the visible cell and its plan into line with it. hideBoth also
// removes the veil, needed for "Lock" cells; "Like" and "Share" cells have theirs switched off
// from the start.
void ListManager::Unlock(eng::GameObject* cell, int n, bool hideBoth) {
    platform::Prefs().SetInt(UnlockedKey(n), 1);
    if (hideBoth && cell->childCount() > 1) cell->GetChild(1)->SetActive(false);
    if (cell->childCount() > 2) cell->GetChild(2)->SetActive(false);
    cell->tag = "Unlock";
    for (auto& s : specs_)
        if (s.kind == CellKind::Picture && s.number == n) s.tag = "Unlock";
}

void ListManager::Resume(bool isResume) {
    Click();
    RunTimeColorModifire::isResume = isResume;
    ChangeScene("Coloring", true);
}

void ListManager::CloseResumePanel() {
    Click();
    Close(resumePanel);
}

void ListManager::watchVideoAd() {
    platform::Services* s = platform::CurrentServices();
    platform::AdService* ads = s ? s->ads.get() : nullptr;
    eng::Ref<ListManager> self(this);
    // Number and cell are copied now, because another tap may change both before the advert ends.
    // The callback reaches the list through a Ref and only compares the cell pointer with the
    // current cells, so it is not followed unless it is still among them.
    const int n = GlobalValues::currentImage;
    eng::GameObject* cell = currentSelectedImage;
    auto done = [self, n, cell](bool watched) {
        ListManager* m = self.Get();
        if (!m || !watched) return;
        Close(m->unlockPanel);
        for (eng::GameObject* c : m->cellObjects_)
            if (c == cell) m->Unlock(c, n, true);
    };
    // A rewarded advert is preferred, then a rewarded interstitial. The panel closes below in each
    // case, and an advert not watched to the end leaves the picture locked.
    if (ads && ads->IsAvailable(platform::AdKind::kRewarded))
        ads->Show(platform::AdKind::kRewarded, done);
    else if (ads && ads->IsAvailable(platform::AdKind::kRewardedInterstitial))
        ads->Show(platform::AdKind::kRewardedInterstitial, done);
    else
        frame::ShowToast("Ad Not Available", 1.5f);
    Close(unlockPanel);
}

void ListManager::CloseUnlockPanel() {
    Click();
    Close(unlockPanel);
}

void ListManager::back() {
    Click();
    ChangeScene("Home", false);
}

void ListManager::Inspect(eng::Inspector& in) const {
    in.Field("ready", ready_);
    in.Field("order", orderName_);
    in.Field("cells", static_cast<int>(specs_.size()));
    in.Field("thumbnailsLoaded", thumbnailsLoaded_);
    in.Field("thumbnailsHeld", thumbnailsHeld());
    in.Field("currentImage", GlobalValues::currentImage);
}

}  // namespace colouring
