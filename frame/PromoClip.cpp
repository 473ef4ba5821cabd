// Every frame places the pieces from the clip's time, so it plays the same at any frame rate.
#include "frame/PromoClip.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "frame/AdvertisedAppsStore.h"
#include "frame/AppIconView.h"
#include "frame/ui/Palette.h"

namespace frame {

using namespace eng;

namespace {
// Draws a looping advert card by computing each piece's place, size and angle from one clock. Play
// picks the app, dresses the card in its colour, icon and glyph and resets the clock; Update then
// advances the clock and poses whichever pieces are present. Until a Play succeeds clip_ is -1 and
// Update does nothing.
constexpr float kPi = 3.14159265f;
// Runs from 0 at t = 0 to 1 at t = 1, overshooting to about 1.1 near t = 0.58 before settling.
float OutBack(float t) {
    const float c = 1.70158f, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
}  // namespace

void PromoClip::Play(int appIndex) {
    const AdvertisedApps& apps = Advertised();
    if (apps.apps.empty()) return;
    const int n = static_cast<int>(apps.apps.size());
    // Wraps any index into the list, negative ones too: with 5 apps, 7 gives 2 and -1 gives 4.
    clip_ = ((appIndex % n) + n) % n;
    t_ = 0;
    const AdvertisedApp& app = apps.apps[static_cast<std::size_t>(clip_)];
    if (background) {
        const Color c = Color::Hex(app.color);
        ShapeDef bg = ShapeDef::RoundedRect(760, 820, 36, palette::Lighten(c, 0.25f));
        bg.fill = ShapeFill::RadialGradient;
        bg.gradientCenter = {0, 0.2f};
        bg.color2 = palette::Darken(c, 0.35f);
        background->SetShape(bg);
    }
    SetAppIcon(icon.Get(), clip_);
    for (auto& m : marks)
        if (m)
            if (auto* img = m->GetComponent<Image>()) {
                ShapeDef d = AppGlyphShape(app, 90);
                // Set after the glyph is built, so the translucent white replaces the colour it
                // came with.
                d.color = Color::White().WithAlpha(0.35f);
                d.shadowBlur = 0;
                img->SetShape(d);
            }
}

void PromoClip::Update() {
    if (clip_ < 0) return;
    t_ += Time::unscaledDeltaTime();
    // The clock keeps growing and is folded into one pass here; loopSeconds must be above zero.
    const float t = static_cast<float>(std::fmod(t_, static_cast<double>(loopSeconds)));
    // The icon pops in over the first 0.6 s, then bobs.
    if (icon) {
        const float pop = t < 0.6f ? OutBack(t / 0.6f) : 1.0f;
        // The sine starts at 0 when the pop ends, so the icon does not jump. At t = 1.0 it is at
        // its top, 18 above the base height of 80.
        const float bob = t < 0.6f ? 0 : std::sin((t - 0.6f) * 2 * kPi / 1.6f) * 18;
        icon->transform().SetLocalScale(Vec3{pop, pop, 1});
        if (auto* rt = icon->GetComponent<RectTransform>()) rt->SetAnchoredPosition({0, 80 + bob});
        icon->transform().SetLocalAngle(std::sin(t * 2 * kPi / loopSeconds) * 6);
    }
    // Marks rise through the card, each on its own lane and phase.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        GameObject* m = marks[i].Get();
        if (!m) continue;
        // Mark 1 runs 0.137 of a pass ahead of mark 0. Their lanes lie at x = -240 and about -11,
        // before the sideways sway.
        const float phase = std::fmod(t / loopSeconds + static_cast<float>(i) * 0.137f, 1.0f);
        const float x = -300 + 600 * std::fmod(static_cast<float>(i) * 0.381f + 0.1f, 1.0f);
        if (auto* rt = m->GetComponent<RectTransform>())
            rt->SetAnchoredPosition({x + std::sin(phase * 2 * kPi) * 30, -420 + 840 * phase});
        m->transform().SetLocalAngle(phase * 360 * (i % 2 ? 1.0f : -1.0f));
    }
    if (cta) {
        // One pulse takes 0.8 s, so the default 4 s pass holds five whole pulses and the size does
        // not jump at the wrap.
        const float s = 1 + 0.06f * std::sin(t * 2 * kPi / 0.8f);
        cta->transform().SetLocalScale(Vec3{s, s, 1});
    }
}

void PromoClip::Inspect(Inspector& in) const {
    in.Field("clip", clip_);
    in.Field("playing", isPlaying());
    in.Field("time", t_);
}

}  // namespace frame
