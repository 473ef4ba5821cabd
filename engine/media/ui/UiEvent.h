// A widget's actions (clicks, value changes): the engine's one listener type, Signal, so a
// listener may be bound to the component that added it and ends with it.
#pragma once
#include "engine/core/Signal.h"

namespace eng {

template <class... Args>
using UiEvent = Signal<Args...>;

}  // namespace eng
