// Ease curves: end points, overshoots, symmetry of the in-out curves and the names they go by.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Ease.h"

using namespace eng;

namespace {
// Listed by hand, so a new curve is only covered by the tests below once it is added here.
const std::vector<Ease> kAll = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,   Ease::InOutSine,   Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,    Ease::InOutCubic,
    Ease::InExpo,    Ease::OutExpo,   Ease::InOutExpo, Ease::InBack,      Ease::OutBack,
    Ease::InOutBack, Ease::InBounce,  Ease::OutBounce, Ease::InOutBounce, Ease::Spring,
};
}  // namespace

TEST(Tween_Ease, EveryCurveRunsFromExactlyZeroToExactlyOneWithoutJumps) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(EaseName(e)));
        // Exact, not near, so that an eased value starts and lands precisely on its end points.
        EXPECT_EQ(ApplyEase(e, 0), 0.0f);
        EXPECT_EQ(ApplyEase(e, 1), 1.0f);
        // A curve that treats 0 and 1 as special cases would pass the exact checks even if it
        // jumped right beside them; these two lines catch that.
        EXPECT_NEAR(ApplyEase(e, 0.001f), 0.0f, 0.02f);
        EXPECT_NEAR(ApplyEase(e, 0.999f), 1.0f, 0.02f);
    }
}

TEST(Tween_Ease, BackAndSpringLeaveTheUnitRangeOnTheWay) {
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f), 1.05f);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), -0.05f);
    float springPeak = 0;
    // Takes the highest of 99 samples, so the test doesn't depend on when the peak comes.
    for (int i = 1; i < 100; ++i) springPeak = std::max(springPeak, ApplyEase(Ease::Spring, i / 100.0f));
    EXPECT_GT(springPeak, 1.02f);
}

TEST(Tween_Ease, InOutCurvesPassHalfWayAtHalfTimeAndOutMirrorsIn) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutBack,
                   Ease::InOutBounce}) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_NEAR(ApplyEase(e, 0.5f), 0.5f, 1e-5f);
    }
    struct Pair {
        Ease in, out;
    };
    for (Pair p : {Pair{Ease::InSine, Ease::OutSine}, Pair{Ease::InQuad, Ease::OutQuad},
                   Pair{Ease::InExpo, Ease::OutExpo}, Pair{Ease::InBack, Ease::OutBack},
                   Pair{Ease::InBounce, Ease::OutBounce}}) {
        SCOPED_TRACE(std::string(EaseName(p.in)));
        // The out curve is the in curve turned about its centre. For the quad pair at 0.1, the in
        // curve at 0.9 gives 0.81, so out must give 0.19.
        for (float t : {0.1f, 0.35f, 0.8f})
            EXPECT_NEAR(ApplyEase(p.out, t), 1 - ApplyEase(p.in, 1 - t), 1e-5f);
    }
    EXPECT_NEAR(ApplyEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(ApplyEase(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);  // the first bounce touches down
}

TEST(Tween_Ease, NamesParseInEitherStyle) {
    // A round trip: the name each curve reports must parse back to the same curve.
    for (Ease e : kAll) EXPECT_EQ(EaseFromName(EaseName(e)), e);
    EXPECT_EQ(EaseFromName("easeOutBack"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("easeinoutsine"), Ease::InOutSine);
    EXPECT_EQ(EaseFromName("spring"), Ease::Spring);
    EXPECT_EQ(EaseFromName("linear"), Ease::Linear);
    // Unknown names give no value, not a default curve, so the caller can tell a typo from Linear.
    EXPECT_EQ(EaseFromName("easeSideways"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}
