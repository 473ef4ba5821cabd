// The one listener type: a publisher owns a Signal, listeners run in the order they were added.
// A listener may be bound to a component; once that component is destroyed the listener is dropped
// instead of called, so a screen that goes away never needs to unsubscribe.
//
//   Signal<int> onScore;                      // owned by the publisher
//   onScore.AddListener([](int s) { ... }, this);
//   onScore.Invoke(10);
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

template <class... Args>
class Signal {
public:
    using Action = std::function<void(Args...)>;

    // Returns an id for RemoveListener. With an owner, the listener ends with that component.
    int AddListener(Action action, Component* owner = nullptr) {
        listeners_.push_back({++lastId_, std::move(action), Ref<Component>(owner), owner != nullptr});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    // Listeners whose owner is gone no longer count.
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                      [](const Listener& l) { return l.Alive(); }));
    }
    // Listeners added or removed by a listener take effect from the next call.
    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.Alive(); });
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (l.action && l.Alive()) l.action(args...);
    }

private:
    struct Listener {
        int id;
        Action action;
        Ref<Component> owner;
        bool bound;
        bool Alive() const { return !bound || static_cast<bool>(owner); }
    };
    std::vector<Listener> listeners_;
    int lastId_ = 0;
};

}  // namespace eng
