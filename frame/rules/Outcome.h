// The answer of a step that can be refused or fail, shared by every mode's rules: an empty error
// means done, otherwise a whole sentence saying why. Results that carry a value derive from it
// and add their fields, so every such answer is asked the same way: `if (!r.ok()) show(r.error)`.
#pragma once
#include <string>
#include <utility>

namespace frame {

struct Outcome {
    std::string error;  // "" when done

    bool ok() const { return error.empty(); }
    static Outcome Done() { return {}; }
    static Outcome Refused(std::string why) { return {std::move(why)}; }
};

}  // namespace frame
