// The tap tolerance.
#include "colouring/rules/Picking.h"

namespace colouring {

float UpdateBufferFactor(float width) {
    const float f = (10 - width) / 10 * 0.2f;
    return f == 0 ? kStartBufferFactor : f;
}

}  // namespace colouring
