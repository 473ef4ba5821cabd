// Message line colours by kind, and the matching log level.
#include "pinstool/scene/StatusLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"
#include "pinstool/scene/PinLook.h"

namespace pinstool {

namespace {
// Shows one message at a time on a label, coloured by its kind, and passes it to the log at a
// matching level. Show does the work for the four short calls in the header, and the name and
// colour lookups turn a kind into text for the inspector and a tint for the label.
const char* KindName(StatusKind k) {
    switch (k) {
        case StatusKind::Hint:
            return "Hint";
        case StatusKind::Done:
            return "Done";
        case StatusKind::Refused:
            return "Refused";
        case StatusKind::Failed:
            return "Failed";
    }
    return "Hint";
}

eng::Color KindColour(StatusKind k) {
    switch (k) {
        case StatusKind::Hint:
            return palette::kInkSoft;
        case StatusKind::Done:
            return palette::kDone;
        case StatusKind::Refused:
            return palette::kRefused;
        case StatusKind::Failed:
            return palette::kFailed;
    }
    return palette::kInkSoft;
}
}  // namespace

void StatusLine::Show(StatusKind kind, const std::string& text, bool log) {
    message_ = text;
    kind_ = kind;
    if (log && kind == StatusKind::Done) eng::Log::Info(text);
    if (log && kind == StatusKind::Refused) eng::Log::Warning(text);
    if (log && kind == StatusKind::Failed) eng::Log::Error(text);
    eng::Text* t = label.Get();
    // Without a label the message and kind are still stored, and logged if asked, so only the
    // display is skipped.
    if (!t) return;
    t->text = text;
    t->color = KindColour(kind);
    // A refusal nudges the line sideways so it is noticed even when the text did not change.
    if (kind == StatusKind::Refused || kind == StatusKind::Failed) {
        eng::GameObject* go = &t->gameObject();
        // Ends a nudge still running before starting the next, so quick refusals do not stack on
        // one label.
        eng::Tweens::Kill(go, true);
        eng::Tweens::PunchPosition(go, {14, 0, 0}, 0.3f, 12, 0.5f);
    }
}

void StatusLine::Inspect(eng::Inspector& in) const {
    in.Field("message", message_);
    in.Enum("kind", KindName(kind_));
}

}  // namespace pinstool
