// Shared set-up for the physics tests: an engine with its physics world and shape helpers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/physics/Collision2D.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/physics/Physics2D.h"
#include "engine/media/physics/Rigidbody2D.h"

namespace physics_test {

// Gives each test its own engine with physics installed, and helpers that build an object, place
// it and attach a collider in one call. Tests then advance time with Run and inspect transforms,
// query results or the log. A derived fixture that overrides SetUp must call this one first, since
// its objects need the physics world.
struct PhysicsFixture : ::testing::Test {
    eng::Engine engine;
    eng::PhysicsSystem* physics = nullptr;

    void SetUp() override {
        eng::Log::SetEcho(false);
        // The log outlives a single test, so old lines would otherwise satisfy Logged.
        eng::Log::Clear();
        physics = &eng::PhysicsSystem::Install(engine);
    }
    void TearDown() override { eng::Log::SetEcho(true); }

    eng::GameObject* Object(const std::string& name, eng::Vec2 pos, int layer = 0) {
        auto* go = engine.CreateObject(name);
        go->transform().SetPosition(pos);
        go->layer = layer;
        return go;
    }
    eng::BoxCollider2D* Box(const std::string& name, eng::Vec2 pos, eng::Vec2 size = {1, 1}, int layer = 0) {
        auto* box = Object(name, pos, layer)->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    eng::CircleCollider2D* Circle(const std::string& name, eng::Vec2 pos, float radius, int layer = 0) {
        auto* c = Object(name, pos, layer)->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    void Run(float seconds, float frame = 1.0f / 60.0f) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 15 for 0.25 s
        // still gives 15 steps.
        for (int i = 0, n = static_cast<int>(seconds / frame + 0.5f); i < n; ++i) engine.Step(frame);
    }
    static bool Logged(const std::string& part) {
        for (auto& line : eng::Log::Last(200))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    static std::vector<std::string> Names(const std::vector<eng::Collider2D*>& cs) {
        // Keeps the order of the query result, which lets tests compare hit order by name.
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name);
        return out;
    }
};

}  // namespace physics_test
