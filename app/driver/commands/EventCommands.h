// `events`: what happened since the last call, time-stamped, so scripts need not poll each frame:
// toasts shown and hidden, sounds started, scene loads and changes, adverts, analytics events.
#pragma once
#include <memory>

#include "app/driver/Driver.h"
#include "platform/Services.h"

namespace app {

class EventFeed {
public:
    // Puts observers in front of the advert and analytics services (the services keep working
    // as before) and listens to toasts, scene loads and the scene changer.
    EventFeed(eng::Engine& engine, platform::Services& services);
    ~EventFeed();
    EventFeed(const EventFeed&) = delete;
    EventFeed& operator=(const EventFeed&) = delete;

    // Sounds are heard once the audio system is installed (after the media start).
    void ListenToAudio();
    void AddCommand(Driver& driver);

    struct State;

private:
    eng::Engine& engine_;
    std::shared_ptr<State> state_;
    int toastListener_ = 0, changeListener_ = 0, audioListener_ = 0;
};

}  // namespace app
