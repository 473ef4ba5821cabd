// Indexed paths: "Name[i]" counts the live siblings of that name, from 0, in child order.
#include "app/driver/Paths.h"

#include <charconv>
#include <vector>

#include "engine/core/GameObject.h"

namespace app {

namespace {

// Live siblings of `go` (the roots, for a root), in order, `go` included.
std::vector<eng::GameObject*> Siblings(const eng::Engine& engine, const eng::GameObject* parent) {
    std::vector<eng::GameObject*> out;
    if (parent) {
        for (auto& ch : parent->children())
            if (!ch->pendingDestroy()) out.push_back(ch.get());
    } else {
        for (eng::GameObject* r : engine.Roots())
            if (!r->pendingDestroy()) out.push_back(r);
    }
    return out;
}

// "Red[1]" -> ("Red", 1); a name without a trailing index is index 0.
std::pair<std::string_view, int> SplitIndex(std::string_view part) {
    // The shortest indexed name has four characters, such as "R[0]"; anything shorter, or without
    // a closing bracket, is a plain name at index 0.
    if (part.size() < 4 || part.back() != ']') return {part, 0};
    size_t open = part.rfind('[');
    if (open == std::string_view::npos || open == 0) return {part, 0};
    int index = 0;
    const char* first = part.data() + open + 1;
    const char* last = part.data() + part.size() - 1;
    auto [end, ec] = std::from_chars(first, last, index);
    // The digits must fill the brackets exactly: "Red[]", "Red[1x]" and "Red[-1]" are kept whole
    // as literal names, so an object whose real name looks like that can still be matched.
    if (ec != std::errc() || end != last || index < 0) return {part, 0};
    return {part.substr(0, open), index};
}

// Descends one segment per pass; `cur` starts null, which makes Siblings list the roots first.
eng::GameObject* FindStrict(const eng::Engine& engine, std::string_view path) {
    eng::GameObject* cur = nullptr;
    do {
        size_t slash = path.find('/');
        auto [name, index] = SplitIndex(path.substr(0, slash));
        eng::GameObject* next = nullptr;
        // The index counts down only on a name match: for "Red[1]" the first Red lowers it to 0
        // and the second is taken.
        for (eng::GameObject* g : Siblings(engine, cur))
            if (g->name == name && index-- == 0) {
                next = g;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        // A trailing slash leaves nothing to read, so "A/" finds the same object as "A".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    } while (!path.empty());
    return cur;
}

}  // namespace

// Indexes count live siblings at the time of the call, so a stored path can name another object
// once an earlier namesake is destroyed.
std::string IndexedPath(const eng::GameObject& go) {
    int before = 0;
    for (eng::GameObject* s : Siblings(go.engine(), go.parent())) {
        if (s == &go) break;
        if (s->name == go.name) ++before;
    }
    std::string part = before > 0 ? go.name + "[" + std::to_string(before) + "]" : go.name;
    return go.parent() ? IndexedPath(*go.parent()) + "/" + part : part;
}

eng::GameObject* FindByPath(const eng::Engine& engine, std::string_view path) {
    if (path.empty()) return nullptr;
    if (eng::GameObject* g = FindStrict(engine, path)) return g;
    return engine.Find(path);
}

}  // namespace app
