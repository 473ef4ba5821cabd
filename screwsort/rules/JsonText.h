// Reading JSON text a character at a time without parsing it: whether a character stands in the
// structure or inside a string literal. The bundle loader measures nesting with it before it
// parses; the writer spaces out separators with it.
#pragma once

namespace screwsort::rules {

class JsonTextScan {
public:
    // Feed the characters in order; true for a character of the structure (brackets, commas,
    // digits, ...), false for a quote and everything between quotes, escapes included.
    bool Structural(char c);

private:
    bool inString_ = false;
    bool escaped_ = false;
};

}  // namespace screwsort::rules
