// Showing the tutorial's steps.
#include "colouring/Tutorial.h"

#include <algorithm>

#include "colouring/RunTimeColorModifire.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "frame/GlobalValues.h"

namespace colouring {

namespace T = eng::Tweens;

void Tutorial::Awake() { instance = eng::Ref<Tutorial>(this); }
// Clears the shared reference only when it still points here, so a tutorial that registered itself
// later keeps its place when an older one is destroyed.
void Tutorial::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

// False with no instance, and also before Start has run, because isTutorialCompleted begins as
// true.
bool Tutorial::Running() {
    Tutorial* t = instance.Get();
    return t && !t->isTutorialCompleted && frame::GlobalValues::ShowTutorial();
}

// Running is tested first because it is false without an instance, so the dereference after it
// never meets an empty reference.
bool Tutorial::At(TutorialGesture g) { return Running() && instance.Get()->currentGesture == g; }

void Tutorial::Start() {
    // With the stored flag off, isTutorialCompleted keeps its initial true, so Running stays false
    // and MoveToNext does nothing.
    if (!frame::GlobalValues::ShowTutorial()) {
        for (eng::GameObject* o : tutorialObjects) o->SetActive(false);
        if (darkBG) darkBG->SetActive(false);
        return;
    }
    isTutorialCompleted = false;
    if (canvasGroup) canvasGroup->interactable = false;
    for (eng::GameObject* o : gameplayObjects) o->SetActive(false);
    for (eng::GameObject* o : tutorialObjects) o->SetActive(true);
}

// Scales a step's pointer over half a second; a step with no entry or a null one is skipped, so
// the list may be shorter than the steps.
void Tutorial::PointerTo(int step, float scale) {
    if (step >= 0 && size_t(step) < gestures.size() && gestures[size_t(step)])
        T::Scale(gestures[size_t(step)], scale, 0.5f);
}

void Tutorial::MoveToNext(TutorialGesture gesture, eng::Vec2 position) {
    if (!frame::GlobalValues::ShowTutorial() || isTutorialCompleted) return;
    // Kept before the overwrite so the old step's pointer can be shrunk at the end.
    const int previous = int(currentGesture);
    currentGesture = gesture;
    const int step = int(gesture);
    switch (gesture) {
        case TutorialGesture::ZoomInOut:
            if (canvasGroup) canvasGroup->interactable = false;
            if (mask) T::Scale(mask, {10, 10, 1}, 1);
            break;
        case TutorialGesture::Pan:
            if (mask)
                T::Sequence()
                    .Append(T::Scale(mask, {12, 12, 12}, 0.7f))
                    .Append(T::Scale(mask, {8, 8, 8}, 0.5f));
            break;
        case TutorialGesture::SingleColoring:
            if (mask)
                T::Sequence()
                    .Append(T::Scale(mask, {7, 7, 1}, 1))
                    .Append(T::Scale(mask, {1.5f, 1.5f, 1}, 0.7f));
            // The only step that uses `position`: its pointer is moved onto the region to tap.
            if (size_t(step) < gestures.size() && gestures[size_t(step)])
                if (auto* rt = gestures[size_t(step)]->GetComponent<eng::RectTransform>())
                    rt->SetAnchoredPosition(position);
            break;
        case TutorialGesture::Complete: {
            // The tween ends two seconds later, when this component may be gone, so the callback
            // holds a Ref and tests it.
            eng::Ref<Tutorial> self(this);
            if (mask)
                T::Scale(mask, {32, 32, 1}, 2).OnComplete([self] {
                    if (!self) return;
                    if (self->darkBG) self->darkBG->SetActive(false);
                    if (self->mask) self->mask->SetActive(false);
                });
            PointerTo(3, 0);
            PointerTo(2, 0);
            OnComplete();
            // Returns early, since the code below would enlarge pointer 3 again, just after it was
            // told to shrink.
            return;
        }
    }
    if (instructionText && size_t(step) < instructions.size()) {
        // Starts from zero scale so each new instruction grows into view.
        instructionText->gameObject().transform().SetLocalScale({0, 0, 0});
        instructionText->text = instructions[size_t(step)];
        T::Scale(&instructionText->gameObject(), 1, 0.5f);
    }
    animatorGesture = step;
    PointerTo(step, 1.25f);
    // Repeating the current step, such as ZoomInOut at the start, must not shrink the pointer just
    // enlarged.
    if (previous != step) PointerTo(previous, 0);
}

// Steps forward one at a time and stops at 3 (Complete): 1 gives 2, and 3 stays 3. It passes the
// default position.
void Tutorial::ShowNext() { MoveToNext(TutorialGesture(std::min(3, int(currentGesture) + 1))); }

void Tutorial::OnComplete() {
    // Both the stored flag and the member are set, so later MoveToNext calls return at once.
    frame::GlobalValues::ShowTutorial(false);
    isTutorialCompleted = true;
    if (canvasGroup) canvasGroup->interactable = true;
    for (eng::GameObject* o : gameplayObjects) o->SetActive(true);
    for (eng::GameObject* o : tutorialObjects) o->SetActive(false);
    // True only when called directly during the first two steps; coming through MoveToNext,
    // currentGesture is already Complete and no button is selected here.
    if (currentGesture == TutorialGesture::ZoomInOut || currentGesture == TutorialGesture::Pan)
        if (auto* m = RunTimeColorModifire::instance.Get()) m->ButtonSelection(0);
}

void Tutorial::Inspect(eng::Inspector& in) const {
    in.Field("currentGesture", int(currentGesture));
    in.Field("isTutorialCompleted", isTutorialCompleted);
    in.Field("Gesture", animatorGesture);
    in.Field("instruction", instructionText ? instructionText->text : std::string());
}

}  // namespace colouring
