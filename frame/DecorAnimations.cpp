// Frame-driven decorations; the texture windows wrap so they never drift to huge offsets.
#include "frame/DecorAnimations.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "frame/AnimationPlayer.h"

namespace frame {

using namespace eng;

// Animates decorations, some per frame and some in answer to engine events. A star picks a spot,
// then its routine fades it in and out and moves it again between fades. The two texture scrollers
// share one helper that shifts the uvRect by speed times frame time, so the pace does not depend
// on the frame rate. The plate listener moves and restarts one dust object, then hides the plate.
void StarAnimations::OnEnable() {
    MoveToRandomPoint();
    StartRoutine(Twinkle());
}

void StarAnimations::MoveToRandomPoint() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    GameObject* parent = gameObject().parent();
    auto* prt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!rt || !prt) return;
    // Kept half its own size from the edges; anchored at the parent's centre.
    Vec2 half = prt->size() * 0.5f - rt->size() * 0.5f;
    // A star larger than its parent would give a negative range, so the clamp pins it to the
    // centre on that axis. With a parent 300 wide and a star 100 wide, half.x is 150 - 50 = 100
    // and x falls between -100 and 100.
    half = {std::fmax(half.x, 0.0f), std::fmax(half.y, 0.0f)};
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(
        {engine().random().Range(-half.x, half.x), engine().random().Range(-half.y, half.y)});
}

Routine StarAnimations::Twinkle() {
    for (;;) {
        float r = engine().random().Range(0.5f, 2.0f);
        float wait = engine().random().Range(0.7f, 1.0f);
        fade_ = Tweens::Alpha(&gameObject(), 1, r).SetDelay(wait);
        // The tween is kept in a member, so the wait needs to capture only this.
        co_await WaitWhile{[this] { return fade_.IsActive(); }};
        fade_ = Tweens::Alpha(&gameObject(), 0, r);
        co_await WaitWhile{[this] { return fade_.IsActive(); }};
        // The move comes after the fade-out has ended, so the jump to the new place is not seen.
        MoveToRandomPoint();
        ++cycles_;
    }
}

void StarAnimations::Inspect(Inspector& in) const { in.Field("cycles", cycles_); }

namespace {
void Scroll(eng::Ref<RawImage>& image, float dx, float dy) {
    if (!image) return;
    Rect& uv = image->uvRect;
    // fmod keeps the sign of its input, so a leftward scroll needs the extra step: 0.1 - 0.3 gives
    // -0.2, which becomes 0.8, the same place in a repeating texture.
    auto wrap = [](float v) {
        v = std::fmod(v, 1.0f);
        return v < 0 ? v + 1.0f : v;
    };
    uv.x = wrap(uv.x + dx);
    uv.y = wrap(uv.y + dy);
}
nlohmann::json Window(const eng::Ref<RawImage>& image) {
    if (!image) return nullptr;
    const Rect& r = image->uvRect;
    return {r.x, r.y, r.w, r.h};
}
}  // namespace

void RawImgMovement::Awake() {
    // An image assigned before Awake wins over the object's own.
    if (!image) image = gameObject().GetComponent<RawImage>();
}
void RawImgMovement::Update() { Scroll(image, x * Time::deltaTime(), y * Time::deltaTime()); }
void RawImgMovement::Inspect(Inspector& in) const {
    in.Field("x", x);
    in.Field("y", y);
    in.Raw()["uvRect"] = Window(image);
}

void ScrollingBackground::Awake() {
    if (!image) image = gameObject().GetComponent<RawImage>();
}
void ScrollingBackground::Update() { Scroll(image, _x * Time::deltaTime(), _y * Time::deltaTime()); }
void ScrollingBackground::Inspect(Inspector& in) const {
    in.Field("_x", _x);
    in.Field("_y", _y);
    in.Raw()["uvRect"] = Window(image);
}

void Rotate::Start() { start_ = transform().localRotation(); }
void Rotate::Update() { transform().Rotate({0, 1, 0}, 100.0f * Time::deltaTime()); }

void EnableDisable::OnEnable() {
    if (onEnable) onEnable();
}
void EnableDisable::OnDisable() {
    if (onDisable) onDisable();
}

void DisablePlates::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* body = collision.gameObject();
    if (!body) return;
    if (dust) {
        // Only x follows the plate; the dust keeps its own height, and z is set to 0.
        Vec3 p = dust->transform().position();
        dust->transform().SetPosition({body->transform().position().x, p.y, 0});
        // Restart the effect: its player's first state, or a fresh activation.
        if (auto* player = dust->GetComponent<AnimationPlayer>(); player && !player->stateNames().empty()) {
            dust->SetActive(true);
            player->Play(player->stateNames().front());
        } else {
            // Switching off first forces a real activation even when the dust is still showing
            // from the previous plate.
            dust->SetActive(false);
            dust->SetActive(true);
        }
    }
    // The plate is hidden rather than destroyed, and only after its position has been read.
    body->SetActive(false);
}

}  // namespace frame
