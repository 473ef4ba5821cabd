// Particles: emission schedule, lifetime, play/stop, and attraction with one arrival per particle.
#include "engine/media/render/ParticleSystem.h"
#include "engine/media/ui/Image.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

// Steps particle systems through simulated time and checks their counts, ages and end positions,
// and how they are batched. Each test adds a camera, gets a system from AddSystem and sets its
// fields before the first step, since the expected numbers are worked out from that schedule. Time
// then moves through Run, or particles are emitted by hand and drawn with Frame.
class Render_Particles : public HeadlessScene {
protected:
    ParticleSystem* AddSystem(Vec2 at) {
        GameObject* go = engine.CreateObject("fx");
        go->transform().SetLocalPosition({at.x, at.y, 0});
        return go->AddComponent<ParticleSystem>();
    }
    void Run(float seconds) {
        render->drawEveryFrame = false;  // simulation only; frames are drawn where a test looks
        // Fixed steps keep the schedule repeatable. The time is rounded up to whole steps, so 0.25
        // s takes about 15.
        for (float t = 0; t < seconds; t += 1 / 60.0f) engine.Step(1 / 60.0f);
    }
};

TEST_F(Render_Particles, BurstsAndRateEmitThenParticlesDieOfAge) {
    AddCamera();
    ParticleSystem* ps = AddSystem({0, 0});
    ps->def.duration = 1;
    ps->def.bursts = {{0, 20}, {0.5f, 10}};
    ps->def.rateOverTime = 30;
    ps->def.startLifetime = {0.4f, 0.6f};
    ps->def.gravity = 9.8f;
    ps->def.startSpeed = 0;
    Run(0.25f);
    EXPECT_TRUE(ps->isPlaying());
    // The burst at 0 gives 20 and the rate 30 x 0.25 = 7.5; the burst at 0.5 s is still to come.
    EXPECT_GE(ps->emittedCount(), 20 + 7);
    float meanY = 0;
    for (auto& p : ps->particles()) meanY += p.position.y;
    EXPECT_LT(meanY / ps->particleCount(), -0.05f);  // gravity pulls them down
    Run(0.8f);
    EXPECT_NEAR(ps->emittedCount(), 20 + 10 + 30, 2);  // bursts plus a second of the rate
    EXPECT_FALSE(ps->isEmitting());
    // This brings the clock to about 1.75 s: emission ended at 1 s and the longest lifetime is 0.6
    // s, so the last particle is gone by about 1.6 s.
    Run(0.7f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // Stop with clear removes what is out at once.
    ps->Play();
    Run(0.1f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Render_Particles, EveryEmittedParticleArrivesOnceAtTheTarget) {
    AddCamera();
    GameObject* counter = engine.CreateObject("counter");
    counter->transform().SetLocalPosition({2, 4, 0});
    ParticleSystem* ps = AddSystem({-1, -3});
    ps->def.bursts = {{0, 25}};
    ps->def.rateOverTime = 20;
    ps->def.duration = 0.5f;
    ps->def.startLifetime = 0.1f;  // shorter than the flight: attraction must keep them alive
    ps->attraction.enabled = true;
    ps->attraction.target = counter;
    ps->attraction.delay = 0.2f;
    ps->attraction.duration = 0.5f;
    std::vector<int> arrivals;
    ps->attraction.onArrive = [&](const Particle& p) {
        arrivals.push_back(p.id);
        EXPECT_LT((p.position - Vec3{2, 4, 0}).Length(), 0.06f);
    };
    // Stops before delay plus duration (0.2 + 0.5 = 0.7 s) has passed for the first burst, so the
    // target moves while particles are still on their way.
    Run(0.3f);
    counter->transform().SetLocalPosition({2.5f, 4, 0});  // the target moves; particles follow it
    // The first callback compares with the old position, so it is replaced along with the move.
    // Both append to the same list.
    ps->attraction.onArrive = [&](const Particle& p) {
        arrivals.push_back(p.id);
        EXPECT_LT((p.position - Vec3{2.5f, 4, 0}).Length(), 0.06f);
    };
    Run(1.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    // Equal counts, and sorted ids that run 0, 1, 2 and so on, rule out a missed arrival as well
    // as a double one.
    ASSERT_EQ(int(arrivals.size()), ps->emittedCount());
    std::sort(arrivals.begin(), arrivals.end());
    for (int i = 0; i < int(arrivals.size()); ++i) EXPECT_EQ(arrivals[size_t(i)], i);  // each exactly once
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Render_Particles, AUiTargetIsReachedWhereItShows) {
    AddCamera();
    Canvas* canvas = AddCanvas();
    GameObject* coins = AddUi(&canvas->gameObject(), "Coins", {900, 150}, {120, 120});
    coins->AddComponent<Image>();
    ParticleSystem* ps = AddSystem({0, 0});
    ps->def.bursts = {{0, 5}};
    ps->attraction.enabled = true;
    ps->attraction.target = coins;
    Vec3 last;
    int count = 0;
    ps->attraction.onArrive = [&](const Particle& p) {
        last = p.position;
        ++count;
    };
    Run(1.5f);
    EXPECT_EQ(count, 5);
    // Particles move in world space, so the last arrival is projected to the screen before it is
    // compared with the image's centre.
    Vec3 s = Camera::main(&engine)->WorldToScreenPoint(last);
    EXPECT_NEAR(s.x, 900, 12);
    EXPECT_NEAR(s.y, 150, 12);
}

TEST_F(Render_Particles, ParticlesAreDrawnInOneBatch) {
    AddCamera();
    ParticleSystem* ps = AddSystem({0, 0});
    ps->def.startSpeed = 0.5f;
    ps->def.emitRadius = 1;
    ps->def.startColor = Color(1, 0.9f, 0.2f);
    ps->Emit(200);
    auto frame = Frame();
    EXPECT_EQ(render->renderer().stats().geometryCalls, 0);  // stats are for the frame before
    Frame();
    EXPECT_EQ(render->renderer().stats().geometryCalls, 1);
    Rgb centre = At(*frame, {540, 960});
    EXPECT_GT(centre.r, 100);
}

}  // namespace
}  // namespace testing_render
