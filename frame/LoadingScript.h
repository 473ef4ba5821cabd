// The scene changer: covers the screen with the loading overlay, loads the next scene behind it
// and uncovers it; owns the back key and turns it into the app-wide OnEscape event.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Tween.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/AnimationPlayer.h"

namespace frame {

class LoadingScript : public eng::Component {
public:
    static inline eng::Ref<LoadingScript> instance;
    // Screens add a handler while visible (bind it to the screen's component so a screen that
    // is destroyed without removing it is skipped).
    static inline eng::Signal<> OnEscape;
    // Each change's steps (scene name, "started" | "covered" | "uncovered"), for observers.
    static inline eng::Signal<std::string, std::string> ChangeProgress;

    eng::Ref<AnimationPlayer> loadingAnim;  // states "0" .. TotalAnim - 1
    eng::Ref<eng::CanvasGroup> loadingCanvas;
    eng::RoutineHandle loadingCoroutine;  // the change in progress; empty when idle
    int TotalAnim = 3;

    // Dropped (not queued) while a change is in progress. `right` mirrors the art (going deeper).
    void ChangeScene(const std::string& sceneName, bool right, float delay);
    // Shows the overlay up to `canvasAlpha` for a moment without changing scene.
    void Loading(float canvasAlpha);
    bool changing() const { return !loadingCoroutine.expired(); }

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    eng::Routine Change(std::string sceneName, bool right, float delay);
    eng::Routine ShowBriefly(float canvasAlpha);
    eng::Routine FadeTo(float alpha);
    void Mirror(bool right);
    void SetBlocking(bool on);
    void PlayRandomAnimation();
    void FinishOverlay();

    eng::Tween fade_;
    std::shared_ptr<eng::SceneLoadOp> pendingLoad_;
    eng::RoutineHandle brief_;
    std::string lastScene_;
    std::string lastState_;
};

}  // namespace frame
