// The tool's message line: what to do next, what was done, and why a step was refused or failed.
// Refusals and failures also go to the log, so a scripted run can read them back.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Text.h"

namespace pinstool {

enum class StatusKind { Hint, Done, Refused, Failed };

class StatusLine : public eng::Component {
public:
    eng::Ref<eng::Text> label;

    void Hint(const std::string& text) { Show(StatusKind::Hint, text); }
    void Done(const std::string& text) { Show(StatusKind::Done, text); }        // also logged as info
    void Refused(const std::string& text) { Show(StatusKind::Refused, text); }  // logged as a warning
    void Failed(const std::string& text) { Show(StatusKind::Failed, text); }    // logged as an error

    // `log` false puts back a message already logged once (after the reader closes).
    void Show(StatusKind kind, const std::string& text, bool log = true);
    const std::string& message() const { return message_; }
    StatusKind kind() const { return kind_; }

    void Inspect(eng::Inspector& in) const override;

private:
    std::string message_;
    StatusKind kind_ = StatusKind::Hint;
};

}  // namespace pinstool
