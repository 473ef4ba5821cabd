// The answer of a tool step that can be refused: empty error means done, else a text the scene shows.
#pragma once
#include <string>
#include <utility>

namespace pinstool {

struct Outcome {
    std::string error;  // "" on success; otherwise a whole sentence for the author

    bool Ok() const { return error.empty(); }
    static Outcome Done() { return {}; }
    static Outcome Refused(std::string why) { return {std::move(why)}; }
};

}  // namespace pinstool
