// A two-state scan over JSON text: inside a string or not, minding backslash escapes.
#include "screwsort/rules/JsonText.h"

namespace screwsort::rules {

bool JsonTextScan::Structural(char c) {
    if (inString_) {
        if (escaped_)
            escaped_ = false;
        else if (c == '\\')
            escaped_ = true;
        else if (c == '"')
            inString_ = false;
        return false;
    }
    if (c == '"') {
        inString_ = true;
        return false;
    }
    return true;
}

}  // namespace screwsort::rules
