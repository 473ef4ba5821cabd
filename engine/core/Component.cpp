// Component basics: enable state, routines, type names.
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// Forwards a component's requests to the object and engine that own it, and turns changes of the
// enabled flag into OnEnable and OnDisable calls. Transform, engine access and routines go through
// gameObject_, so they need a component that is already attached.
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !pendingDestroy_ && gameObject_ && gameObject_->activeInHierarchy();
}

// enableCalled_ keeps the two callbacks paired. On an inactive or dying object only the flag
// changes and no callback runs here.
void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || pendingDestroy_) return;
    if (on && !enableCalled_) engine().CallEnable(this);
    if (!on && enableCalled_) engine().CallDisable(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return engine().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) { engine().StopRoutine(handle); }
void Component::StopAllRoutines() { engine().StopAllRoutines(this); }

std::string Component::TypeName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* dem = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && dem) ? dem : mangled;
    std::free(dem);
    // Keep the last name segment: "screwsort::GameManager" -> "GameManager".
    size_t lt = name.find('<');
    // The backward search starts at the first '<', so a "::" inside template arguments is never
    // the cut: "eng::Box<a::B>" gives "Box<a::B>".
    size_t cut = name.rfind("::", lt == std::string::npos ? std::string::npos : lt);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace eng
