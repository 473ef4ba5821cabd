/*
 * Lets the player pick a texture mode and opens the colouring scene with it, builds a checkerboard
 * sprite for a UI image, and swaps a vector picture's overlay texture, each in a component of its
 * own.
 */
#include "colouring/PreparationComponents.h"

#include "colouring/ColoringScene.h"
#include "colouring/rules/CheckeredPattern.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/ui/Image.h"
#include "frame/GlobalValues.h"

namespace colouring {

void TextureModeSelection::selectMode(int mode) {
    // Stored before the scene loads, since the colouring screen reads it from the globals when
    // saving.
    frame::GlobalValues::selectedMode = mode;
    gameObject().SetActive(false);
    engine().LoadScene(kColoringSceneName);
}

void TextureModeSelection::closeSelectionPanel() { gameObject().SetActive(false); }

void CheckeredPattern::Start() {
    texture_ = eng::Texture::FromRGBA(kCheckerSize, kCheckerSize, CheckeredPatternPixels());
    // Point filtering keeps the squares' edges sharp when the image is enlarged.
    texture_->filterMode = eng::FilterMode::Point;
    texture_->name = "CheckeredPattern";
    if (auto* img = gameObject().GetComponent<eng::Image>()) img->sprite = eng::Sprite::Create(texture_, 100);
}

void ReturnShaderName::Start() {
    auto* r = gameObject().GetComponent<eng::VectorPictureRenderer>();
    if (!r) return;
    const auto& current = r->overlayTexture();
    eng::Log::Info(current ? current->name : std::string("(none)"));
    r->SetOverlayTexture(material);
}

}  // namespace colouring
