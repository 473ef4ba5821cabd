// A list of actions a widget calls (clicks, value changes), in the order they were added.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
public:
    using Action = std::function<void(Args...)>;
    // Returns an id for RemoveListener.
    int AddListener(Action a) {
        listeners_.push_back({++lastId_, std::move(a)});
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Listeners added or removed by a listener take effect from the next call.
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& l : snapshot)
            if (l.second) l.second(args...);
    }

private:
    std::vector<std::pair<int, Action>> listeners_;
    int lastId_ = 0;
};

}  // namespace eng
