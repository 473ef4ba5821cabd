// What a level line draws besides its line renderer: a darker casing under it, so pale lines
// still read on the light board, and an arrowhead on its last segment showing the pressed order.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/LineRenderer.h"
#include "pinstool/rules/PinColour.h"

namespace pinstool {

constexpr float kLineWidth = 0.05f;  // world units: 12.5 reference pixels at the tool's zoom

// Colour keys at 0 and 1 in the colour, alpha keys 1 at both ends.
void SetSolidGradient(eng::LineRenderer& line, colour c);
// The colour at the line's start, as 4 bytes (what the author sees).
colour LineColour(const eng::LineRenderer& line);

class PinLine : public eng::Component {
public:
    float arrowSize = 0.11f;  // world units, tip to base

    // Casing, line and arrow take three orders from `base` up, so later lines draw above.
    void SetSortingBase(int base);
    eng::LineRenderer* line() const;

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    eng::Ref<eng::LineRenderer> casing_;
    eng::Ref<eng::GameObject> arrow_;
};

}  // namespace pinstool
