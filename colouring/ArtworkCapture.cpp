/*
 * Takes a picture of the player's artwork and then shares it, stores it or leaves the scene. Reset
 * starts the Capture routine, which reframes the camera, hides the numbers and the interface,
 * glides the picture to the centre over several frames and waits for the frame to end.
 * TextureCreation then crops the captured frame to the picture's collider, and the result stays in
 * last_ for the steps that follow. The identifier passed to Reset picks those steps; capturing_
 * holds off further requests until the routine finishes.
 */
#include "colouring/ArtworkCapture.h"

#include <algorithm>
#include <cmath>

#include "colouring/RunTimeColorModifire.h"
#include "colouring/share/ShareUpdated.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/RenderSystem.h"
#include "frame/LoadingScript.h"
#include "platform/Current.h"

namespace colouring {

namespace {
constexpr float kReferenceWidth = 1080;
}

void ArtworkCapture::Awake() { instance = eng::Ref<ArtworkCapture>(this); }

void ArtworkCapture::OnDestroy() {
    // Clears the shared reference only if it still points here, so an instance that registered
    // later keeps its place.
    if (instance.Get() == this) instance = {};
}

// Accepts 0 to 4 and drops a request while another runs. The flag is set before the routine
// starts, so a second call in the same frame is refused too.
void ArtworkCapture::Reset(int identifier) {
    if (capturing_ || identifier < 0 || identifier > 4) return;
    capturing_ = true;
    StartRoutine(Capture(identifier));
}

eng::Routine ArtworkCapture::Capture(int identifier) {
    RunTimeColorModifire* c = RunTimeColorModifire::instance.Get();
    eng::Camera* cam = eng::Camera::main(&engine());
    if (!c || !cam || !c->pictureHolder) {
        // Released on this early exit as well, or every later Reset would be ignored.
        capturing_ = false;
        co_return;
    }
    const float oldSize = cam->orthographicSize;
    const eng::Vec3 oldCam = cam->gameObject().transform().localPosition();
    const eng::Vec3 oldHolder = c->pictureHolder->transform().localPosition();
    // Identifiers 1 and 3 share or save the picture and use the share framing; 0, 2 and 4 use the
    // thumbnail's.
    cam->orthographicSize = (identifier == 1 || identifier == 3) ? kShareSize : kThumbnailSize;
    cam->gameObject().transform().SetLocalPosition({0, 0, oldCam.z});
    c->NumberText(false);
    if (ui) ui->SetActive(false);
    // The picture glides to the middle of the screen.
    eng::GameObject* holder = c->pictureHolder;
    for (;;) {
        eng::Vec3 p = holder->transform().position();
        const float d = std::sqrt(p.x * p.x + p.y * p.y);
        const float step = kCentringSpeed * eng::Time::unscaledDeltaTime();
        // Snapping once the rest is within one step prevents overshooting, and the small limit
        // ends the glide even when the step is zero. Otherwise the holder moves along the line to
        // the centre: from (3, 4), at distance 5, a step of 0.5 leads to (2.7, 3.6).
        if (d <= step || d < 1e-4f) {
            holder->transform().SetPosition({0, 0, p.z});
            break;
        }
        holder->transform().SetPosition({p.x - p.x / d * step, p.y - p.y / d * step, p.z});
        co_await eng::NextFrame{};
    }
    // The glide's last step leaves the loop without yielding, so this wait lets the frame with the
    // centred picture finish before it is captured.
    co_await eng::EndOfFrame{};
    last_ = TextureCreation();
    ++captures_;

    // Where a thumbnail or an interstitial applies, it comes before Leave asks for the scene
    // change. Identifier 4 skips the interstitial rule.
    switch (identifier) {
        case 0:
            WriteThumbnailIfColoured();
            InterstitialRule();
            Leave("List");
            break;
        case 1:
            ShareUpdated::ShareScreenshotWithText(last_);
            break;
        case 2:
            InterstitialRule();
            WriteThumbnailIfColoured();
            Leave("Home");
            break;
        case 3:
            ShareUpdated::downloadToGallery(last_);
            break;
        case 4:
            WriteThumbnailIfColoured();
            Leave("Home");  // the mini-game menu is on the home screen
            break;
    }
    if (identifier == 1 || identifier == 3) {
        // The player stays on the picture: everything goes back as it was.
        cam->orthographicSize = oldSize;
        cam->gameObject().transform().SetLocalPosition(oldCam);
        holder->transform().SetLocalPosition(oldHolder);
        c->NumberText(true);
        if (ui) ui->SetActive(true);
    }
    capturing_ = false;
}

// Returns null when the picture, camera, renderer, collider or captured frame is missing, or the
// crop is empty, so callers must expect an empty last_.
std::shared_ptr<eng::Texture> ArtworkCapture::TextureCreation() {
    RunTimeColorModifire* c = RunTimeColorModifire::instance.Get();
    eng::Camera* cam = eng::Camera::main(&engine());
    auto* rs = engine().GetSystem<eng::RenderSystem>();
    if (!c || !cam || !rs || !c->originalImage) return nullptr;
    eng::GameObject& image = c->originalImage->gameObject();
    auto* collider = image.GetComponent<eng::PolygonCollider2D>();
    if (!collider || collider->pathCount() == 0) return nullptr;
    // The collider's box on screen (reference pixels, origin top left).
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // Each point goes through the image's transform and the camera, so the box follows the
    // picture's current place and scale. Only the first path counts.
    for (eng::Vec2 p : collider->GetPath(0)) {
        const eng::Vec3 s = cam->WorldToScreenPoint(image.transform().TransformPoint({p.x, p.y, 0}));
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    auto frame = rs->CaptureFrame();
    if (!frame) return nullptr;
    // A frame 540 wide gives 0.5, so a box from x 100 to 900 starts at output pixel 50 and is 400
    // wide.
    const float k = frame->width() / kReferenceWidth;  // output pixels per reference pixel
    const int fx = std::max(0, static_cast<int>(x0 * k)), fy = std::max(0, static_cast<int>(y0 * k));
    const int w = std::min(frame->width() - fx, static_cast<int>((x1 - x0) * k));
    const int h = std::min(frame->height() - fy, static_cast<int>((y1 - y0) * k));
    // A box beyond the right or bottom edge makes the size negative, which must be caught before
    // it is cast to size_t for the buffer.
    if (w <= 0 || h <= 0) return nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    const auto& src = frame->pixels();  // top row first
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes per pixel: with a frame 540 wide and the crop at (50, 10), the first
            // source byte is (10 * 540 + 50) * 4 = 21800.
            const size_t si = (static_cast<size_t>(fy + y) * frame->width() + fx + x) * 4;
            const size_t di = (static_cast<size_t>(y) * w + x) * 4;
            rgba[di] = src[si];
            rgba[di + 1] = src[si + 1];
            rgba[di + 2] = src[si + 2];
            rgba[di + 3] = 255;  // RGB: the capture carries no transparency
        }
    return eng::Texture::FromRGBA(w, h, std::move(rgba));
}

// An untouched picture writes no thumbnail. A failed write is only logged, so the player can still
// leave.
void ArtworkCapture::WriteThumbnailIfColoured() {
    RunTimeColorModifire* c = RunTimeColorModifire::instance.Get();
    if (!c || c->imageCompletePercentage <= 0 || !last_) return;
    if (!ShareUpdated::SaveScreenshotToPathInPNG(last_, c->pictureNumber(), kThumbnailFolder))
        eng::Log::Warning("could not write the thumbnail of picture " + std::to_string(c->pictureNumber()));
}

void ArtworkCapture::Leave(const char* scene) {
    // A build without the picture list goes home instead.
    if (auto* ls = frame::LoadingScript::instance.Get())
        ls->ChangeScene(engine().HasScene(scene) ? scene : "Home", false, 1);
}

void ArtworkCapture::InterstitialRule() {
    // The total must exceed the limit; reaching it exactly shows nothing. The platform services
    // and their ads may both be absent.
    if (RunTimeColorModifire::TotalRegionsColoredOverAll() <= kInterstitialAfter) return;
    platform::Services* s = platform::CurrentServices();
    if (s && s->ads && s->ads->IsInterstitialAvailable()) s->ads->ShowInterstitial();
}

void ArtworkCapture::Inspect(eng::Inspector& in) const {
    in.Field("capturing", capturing_);
    in.Field("captures", captures_);
    in.Field("lastWidth", last_ ? last_->width() : 0);
    in.Field("lastHeight", last_ ? last_->height() : 0);
}

}  // namespace colouring
