// The one listener type: order, removal, listeners bound to a component, changes during a call.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"

using namespace eng;

namespace {
// Exercises Signal with lambdas that write into locals of each test, so the call order and call
// counts can be read back after Invoke. Screen is an empty component that serves only as the owner
// of a listener.
struct Screen : Component {};
}  // namespace

TEST(Core_Signal, ListenersRunInOrderAndRemovedOnesStop) {
    Signal<int> s;
    std::vector<int> got;
    s.AddListener([&](int v) { got.push_back(v); });
    const int second = s.AddListener([&](int v) { got.push_back(v * 10); });
    s.Invoke(1);
    s.RemoveListener(second);
    s.Invoke(2);
    EXPECT_EQ(got, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(s.listenerCount(), 1u);
}

TEST(Core_Signal, AListenerBoundToADestroyedComponentIsDroppedNotCalled) {
    Engine engine;
    auto* go = engine.CreateObject("screen");
    auto* screen = go->AddComponent<Screen>();
    Signal<> s;
    int calls = 0;
    s.AddListener([&] { ++calls; }, screen);
    // Adding 100 keeps the two listeners apart in one total: 101 means each ran once, and 201
    // means only this unbound one ran again.
    s.AddListener([&] { calls += 100; });
    s.Invoke();
    EXPECT_EQ(calls, 101);
    engine.Destroy(go);
    engine.Step(1.0f / 60.0f);  // destruction happens at the end of the frame
    EXPECT_EQ(s.listenerCount(), 1u);
    s.Invoke();
    EXPECT_EQ(calls, 201);
}

TEST(Core_Signal, ChangesMadeByAListenerTakeEffectFromTheNextCall) {
    Signal<> s;
    int added = 0, first = 0;
    int id = 0;
    // The lambda captures id by reference because its value is known only after AddListener
    // returns; by the time Invoke runs, the listener can remove itself with it.
    id = s.AddListener([&] {
        ++first;
        s.RemoveListener(id);
        s.AddListener([&] { ++added; });
    });
    s.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    s.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}
