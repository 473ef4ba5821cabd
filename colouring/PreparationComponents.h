// Small runtime pieces that belong with picture preparation: the mode chooser that opens the
// colouring screen, a checkerboard for a UI image, and the swap of the material (texture) through
// which a vector picture draws its textured fills.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/render/Texture.h"
#include "engine/media/render/VectorPicture.h"

namespace colouring {

class TextureModeSelection : public eng::Component {
public:
    // Stores the mode, hides the chooser and opens "Coloring" directly (no loading overlay).
    void selectMode(int mode);
    void closeSelectionPanel();
};

// Shows the 32 x 32 checkerboard (4-pixel squares of grey 250 and 50) on this object's UI image.
class CheckeredPattern : public eng::Component {
public:
    std::shared_ptr<eng::Texture> texture() const { return texture_; }

protected:
    void Start() override;

private:
    std::shared_ptr<eng::Texture> texture_;
};

// Logs the name of the textured-fill material of the picture on this object, then replaces it.
class ReturnShaderName : public eng::Component {
public:
    std::shared_ptr<eng::Texture> material;

protected:
    void Start() override;
};

}  // namespace colouring
