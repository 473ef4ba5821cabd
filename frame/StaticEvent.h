// An app-wide event: handlers run in the order they were added. A handler may be bound to a
// component, so a screen destroyed without unsubscribing is skipped instead of called.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace frame {

template <class... Args>
class StaticEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Handler h, eng::Component* owner = nullptr) {
        entries_.push_back({++lastId_, std::move(h), eng::Ref<eng::Component>(owner), owner != nullptr});
        return lastId_;
    }
    void Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->id == id) {
                entries_.erase(it);
                return;
            }
    }
    // Handlers of components that are gone no longer count.
    size_t count() {
        Prune();
        return entries_.size();
    }
    // Handlers added or removed while it runs take effect from the next call.
    void Invoke(Args... args) {
        Prune();
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e.handler && (!e.bound || e.owner)) e.handler(args...);
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        int id;
        Handler handler;
        eng::Ref<eng::Component> owner;
        bool bound;
    };
    void Prune() {
        std::erase_if(entries_, [](const Entry& e) { return e.bound && !e.owner; });
    }
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace frame
