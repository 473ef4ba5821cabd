// Stub screens for the frame's tests: "StubHome", "List" and "Coloring", each with
// buttons wired to the frame's services, a scene toast, the wallet, a panel and a row of icons.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "tests/support/GameHarness.h"

namespace framestub {

// Registers the stub screens in the harness's engine (call before loading one).
void RegisterStubScreens(eng::Engine& e);
// How many times a stub screen was built in this engine.
int BuildCount(const std::string& scene);

// A field of the first component of `type` on the dumped object at `path`.
nlohmann::json Field(testsupport::GameHarness& game, const std::string& path, const std::string& type,
                     const std::string& field);
// The dumped object itself (first root of the answer).
nlohmann::json Node(testsupport::GameHarness& game, const std::string& path);

}  // namespace framestub
