// Tap counting and the spark routine of the demo.
#include "app/demo/DemoController.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteRenderer.h"

namespace app {

using namespace eng;

// The count rises whether or not a label is attached; the text repeats the format the scene
// builder first gives the label.
void DemoController::Tapped() {
    ++taps;
    if (counter) counter->text = "Taps: " + std::to_string(taps);
}

Routine DemoController::Sparks() {
    static const uint32_t kColours[] = {0xffd23f, 0x4ee08a, 0xff6b8b, 0x46c3ff};
    for (;;) {
        co_await WaitSeconds{1.0f};
        GameObject* star = engine().Find("Board/Star");
        // The star is looked up afresh each round, so a missing star skips one spark and the
        // routine tries again a second later.
        if (!star) continue;
        GameObject* spark = engine().CreateObject("Spark", &gameObject());
        auto* sr = spark->AddComponent<SpriteRenderer>();
        // Colours go round in the order of the table: spark 0 and spark 4 are both 0xffd23f.
        ShapeDef dot = ShapeDef::Circle(48, Color::Hex(kColours[sparks % 4]));
        dot.fill = ShapeFill::RadialGradient;
        dot.color2 = Color::Hex(kColours[sparks % 4], 0.0f);
        dot.color = Color::White();
        sr->SetShape(dot, {0.6f, 0.6f});
        sr->sortingOrder = 50;
        spark->transform().SetPosition(star->transform().position());
        Vec3 to =
            star->transform().position() + Vec3{Random::Range(-1.5f, 1.5f), Random::Range(2.0f, 3.5f), 0};
        Tweens::Move(spark, to, 1.2f).SetEase(Ease::OutSine);
        // Move and fade both last 1.2 seconds, so the spark is destroyed once it has faded out at
        // the end of its path.
        Tweens::Alpha(spark, 0.0f, 1.2f).SetEase(Ease::InSine).OnComplete([spark] {
            spark->engine().Destroy(spark);
        });
        ++sparks;
    }
}

void DemoController::Inspect(Inspector& in) const {
    in.Field("taps", taps);
    in.Field("sparks", sparks);
    in.Field("plateLanded", plateLanded);
}

}  // namespace app
