// Level record to compact JSON and back; the reader never throws past this file and names the fault.
#include "pinstool/rules/LevelJson.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace pinstool {
namespace {

using nlohmann::json;

// Turns a level into JSON text by plain string building, and turns text back into a level through
// a chain of checks. Reading goes from a bracket scan to the parser, then to the lookup of the
// three lists, the comparison of their lengths and the entry readers. The first fault found sets
// the error text and ends the reading, so a level is handed out only after every check has passed.
void AppendColour(std::string& out, const colour& c) {
    out += "{\"r\":" + std::to_string(c.r) + ",\"g\":" + std::to_string(c.g) +
           ",\"b\":" + std::to_string(c.b) + ",\"a\":" + std::to_string(c.a) + "}";
}

// Deepest bracket nesting outside strings; stops counting once past the cap.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            // An escaped character is skipped whatever it is, so in "a\"[" the inner quote does
            // not end the string and the bracket after it is not counted.
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            continue;
        }
        if (ch == '"')
            inString = true;
        else if (ch == '[' || ch == '{') {
            if (++depth > deepest) deepest = depth;
            // Returns cap + 1, here 9, which is enough for the caller's greater-than test, so the
            // rest of a deeply nested text is not scanned.
            if (deepest > kMaxLevelJsonDepth) return deepest;
        } else if (ch == ']' || ch == '}')
            --depth;
    }
    return deepest;
}

// The returned pointer refers into the given object, so it is valid only while that object lives
// unchanged. Null means that error has been set.
const json* Member(const json& object, const char* key, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) {
        error = std::string("The level has no \"") + key + "\" list.";
        return nullptr;
    }
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" is not a list.";
        return nullptr;
    }
    return &*it;
}

// Accepts JSON integers only, so 1.0 and "1" are refused. The bound high must not be negative,
// since it is cast to unsigned below. Use out only when the result is true: a value out of range
// may already have been stored there.
bool ReadInt(const json& value, std::int64_t low, std::int64_t high, std::int64_t& out) {
    // Comes first because is_number_integer is also true for unsigned values. Comparing as
    // unsigned keeps a number above the int64 range from turning negative in the cast.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high)) return false;
        out = static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
    } else {
        return false;
    }
    return out >= low && out <= high;
}

// A value quoted in an error text, cut short so a huge value cannot flood the message.
std::string Shown(const json& value) {
    // The replace handler substitutes invalid UTF-8, where the default strict handler would throw
    // while the error text is being built.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    // 37 bytes plus three dots make 40, so the result never exceeds the limit tested here.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Entries are counted from 0, matching the index in the lists.
std::string At(const char* key, std::size_t line) {
    return std::string("\"") + key + "\" entry " + std::to_string(line);
}

// Appends to level as it goes, so after a failure the earlier lines are still in it; the caller
// drops that level. An empty pin list is accepted as a line without pins.
bool ReadLines(const json& list, Level& level, std::string& error) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& line = list.at(i);
        if (!line.is_array()) {
            error = At("listLineNames", i) + " is not a list of pin numbers.";
            return false;
        }
        std::vector<int> pins;
        pins.reserve(line.size());
        for (const json& pin : line) {
            std::int64_t number = 0;
            // The upper bound is what makes the cast to int below lossless.
            if (!ReadInt(pin, 0, INT32_MAX, number)) {
                error = At("listLineNames", i) + " holds " + Shown(pin) + ", which is not a pin number.";
                return false;
            }
            pins.push_back(static_cast<int>(number));
        }
        level.listLineNames.push_back(std::move(pins));
    }
    return true;
}

bool ReadDirections(const json& list, Level& level, std::string& error) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& direction = list.at(i);
        // Strictly a JSON boolean: 0, 1 and "true" are refused.
        if (!direction.is_boolean()) {
            error = At("listLinesDirection", i) + " is " + Shown(direction) + ", not true or false.";
            return false;
        }
        level.listLinesDirection.push_back(direction.get<bool>());
    }
    return true;
}

bool ReadColours(const json& list, Level& level, std::string& error) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& c = list.at(i);
        if (!c.is_object()) {
            error = At("listColors", i) + " is not a colour.";
            return false;
        }
        std::uint8_t bytes[4] = {};
        const char* keys[4] = {"r", "g", "b", "a"};
        for (int k = 0; k < 4; ++k) {
            const auto it = c.find(keys[k]);
            std::int64_t value = 0;
            // The end test must come first, as the iterator may not be dereferenced when the key
            // is absent. Alpha is required like the other three.
            if (it == c.end() || !ReadInt(*it, 0, 255, value)) {
                error = At("listColors", i) + " needs \"" + keys[k] + "\" as an integer from 0 to 255.";
                return false;
            }
            bytes[k] = static_cast<std::uint8_t>(value);
        }
        level.listColors.push_back(colour{bytes[0], bytes[1], bytes[2], bytes[3]});
    }
    return true;
}

}  // namespace

std::string LevelToJson(const Level& level) {
    std::string out = "{\"listLineNames\":[";
    for (std::size_t i = 0; i < level.listLineNames.size(); ++i) {
        // The comma goes before every entry but the first, so none trails: lines {12,13} and {}
        // give [[12,13],[]]. Only numbers, booleans and fixed keys are written, so nothing needs
        // escaping.
        if (i > 0) out += ',';
        out += '[';
        const auto& line = level.listLineNames[i];
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k > 0) out += ',';
            out += std::to_string(line[k]);
        }
        out += ']';
    }
    out += "],\"listLinesDirection\":[";
    for (std::size_t i = 0; i < level.listLinesDirection.size(); ++i) {
        if (i > 0) out += ',';
        out += level.listLinesDirection[i] ? "true" : "false";
    }
    out += "],\"listColors\":[";
    for (std::size_t i = 0; i < level.listColors.size(); ++i) {
        if (i > 0) out += ',';
        AppendColour(out, level.listColors[i]);
    }
    out += "]}";
    return out;
}

ParsedLevel ParseLevelJson(std::string_view text) {
    ParsedLevel result;
    if (NestingDepth(text) > kMaxLevelJsonDepth) {
        result.error = "The level file is nested too deeply to be a level.";
        return result;
    }
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // The parser's message says where the text breaks, which is what the author needs to fix it.
        result.error = std::string("The level file is not valid JSON: ") + e.what();
        return result;
    }
    if (!root.is_object()) {
        result.error = "The level file does not hold a JSON object.";
        return result;
    }
    // The three pointers refer into root, which must stay alive and unmodified until the readers
    // below are done.
    const json* lines = Member(root, "listLineNames", result.error);
    if (lines == nullptr) return result;
    const json* directions = Member(root, "listLinesDirection", result.error);
    if (directions == nullptr) return result;
    const json* colours = Member(root, "listColors", result.error);
    if (colours == nullptr) return result;

    // Line i is drawn from entry i of every list, so a short list would leave a line without its data.
    if (lines->size() != directions->size() || lines->size() != colours->size()) {
        result.error = "The level's lists differ in length: " + std::to_string(lines->size()) + " lines, " +
                       std::to_string(directions->size()) + " directions, " +
                       std::to_string(colours->size()) + " colours.";
        return result;
    }
    // Filled separately and moved into result only at the end, so a failure in a later list leaves
    // result.level at its default.
    Level level;
    if (!ReadLines(*lines, level, result.error) || !ReadDirections(*directions, level, result.error) ||
        !ReadColours(*colours, level, result.error)) {
        return result;
    }
    result.level = std::move(level);
    return result;
}

}  // namespace pinstool
