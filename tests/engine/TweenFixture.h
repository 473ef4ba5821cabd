// Shared set-up for the tween tests: a quiet engine, object helpers and a fake visual component.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"

namespace tween_test {

using namespace eng;

// Answers the colour, alpha and fill hooks like a sprite or an image would.
class FakeVisual : public Component {
public:
    Color color = Color::White();
    float alpha = 1, fill = 1;
    int writes = 0;
    bool GetTweenColor(Color& c) const override {
        c = color;
        return true;
    }
    void SetTweenColor(const Color& c) override {
        color = c;
        ++writes;
    }
    bool GetTweenAlpha(float& a) const override {
        a = alpha;
        return true;
    }
    void SetTweenAlpha(float a) override {
        alpha = a;
        ++writes;
    }
    bool GetTweenFill(float& f) const override {
        f = fill;
        return true;
    }
    void SetTweenFill(float f) override {
        fill = f;
        ++writes;
    }
};

// A component with no visual hooks, to sit in front of the one that answers.
class Plain : public Component {};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { Log::SetEcho(false); }
    ~TweenTest() override { Log::SetEcho(true); }

    GameObject* Make(const char* name = "obj", Vec3 at = {}) {
        GameObject* go = engine.CreateObject(name);
        go->transform().SetLocalPosition(at);
        return go;
    }
    // Whole frames of `dt` until `seconds` have passed (dt 0.25 and its halves are exact).
    void Run(float seconds, float dt = 0.25f) {
        int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }

    Engine engine;
};

inline float X(GameObject* go) { return go->transform().localPosition().x; }

}  // namespace tween_test
