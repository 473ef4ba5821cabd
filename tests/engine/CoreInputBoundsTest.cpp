// Pointer input keeps to the screen: presses off it or at non-finite points never reach the game.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Input.h"

using namespace eng;

namespace {
// Feeds raw pointer events to an InputState frame by frame and checks what a game would read back.
// Step queues the events, begins the frame and copies the answers into a Frame. The InputState
// keeps the stroke between calls, so a press, its moves and its release can be spread over several
// Steps. The expected positions put the screen at 0 to 1080 by 0 to 1920.
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNan = std::nanf("");

struct Frame {
    bool down, held, up;
    Vec2 position;
    int touches;
};

Frame Step(InputState& in, std::initializer_list<RawInput> events) {
    for (const RawInput& e : events) in.Queue(e);
    // Must follow the queueing: the getters below report the events this call takes in.
    in.BeginFrame();
    return {in.GetPointerDown(), in.GetPointer(), in.GetPointerUp(), in.pointerPosition(), in.touchCount()};
}

RawInput Down(Vec2 p, int finger = 0) { return {RawInput::Down, finger, p, Key::Back}; }
RawInput Move(Vec2 p, int finger = 0) { return {RawInput::Move, finger, p, Key::Back}; }
RawInput Up(Vec2 p, int finger = 0) { return {RawInput::Up, finger, p, Key::Back}; }
}  // namespace

TEST(CoreInput, PressesOffTheScreenOrNotFiniteAreDroppedWithTheirStroke) {
    // One coordinate out of range is enough to drop a press; 1081 is just past the right edge.
    const Vec2 offPoints[] = {{100, 1e9f}, {-1, 500}, {1081, 10}, {kNan, 10}, {10, kInf}, {-kInf, -kInf}};
    for (Vec2 p : offPoints) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        // A new state for each point, so no stroke carries over from the last one.
        InputState in;
        Frame f = Step(in, {Down(p)});
        EXPECT_FALSE(f.down);
        EXPECT_FALSE(f.held);
        EXPECT_EQ(f.touches, 0);
        // A move onto the screen must not revive the dropped press as a touch.
        f = Step(in, {Move({500, 500})});
        EXPECT_EQ(f.touches, 0);
        f = Step(in, {Up({500, 500})});
        EXPECT_FALSE(f.up) << "the release of a dropped press is dropped too";
        // The next stroke on the screen is whole again.
        f = Step(in, {Down({540, 960})});
        EXPECT_TRUE(f.down);
        EXPECT_EQ(f.position, (Vec2{540, 960}));
    }
}

TEST(CoreInput, MovesAndReleasesOffTheScreenStayAtItsEdge) {
    InputState in;
    ASSERT_TRUE(Step(in, {Down({540, 960})}).down);
    Frame f = Step(in, {Move({5000, -3e20f})});
    // Each axis is clamped by itself: x 5000 becomes 1080, y -3e20 becomes 0.
    EXPECT_EQ(f.position, (Vec2{1080, 0}));
    f = Step(in, {Move({kNan, 100})});
    EXPECT_EQ(f.position, (Vec2{1080, 0})) << "a non-finite move is ignored";
    f = Step(in, {Up({kNan, kNan})});
    EXPECT_TRUE(f.up) << "a release always ends the stroke";
    EXPECT_FALSE(f.held);
    // With no usable point in the release, the last good position stays.
    EXPECT_EQ(f.position, (Vec2{1080, 0}));

    // A second finger is held to the screen the same way.
    Step(in, {Down({100, 100}), Down({200, 200}, 1)});
    f = Step(in, {Move({-50, 2500}, 1)});
    // Guards the index below, which needs the second finger to be present.
    ASSERT_EQ(f.touches, 2);
    EXPECT_EQ(in.touches()[1].position, (Vec2{0, 1920}));
}
