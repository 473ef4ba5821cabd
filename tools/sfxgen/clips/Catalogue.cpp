// Catalogue assembly and the render-then-master step.
#include "clips/catalogue.hpp"

#include "clips/mastering.hpp"

namespace sfx {

// Joins the recipes of seven clip groups into one list, built on first use and never changed, so
// pointers from findClip stay valid. renderClip renders a recipe's raw sound, then finishes it as
// music or as an effect by its kind.
const std::vector<ClipRecipe>& catalogue() {
    static const std::vector<ClipRecipe> all = [] {
        std::vector<ClipRecipe> list;
        for (auto group : {shellClips, screwClips, resultClips, nutClips, popClips, praiseClips, musicClips})
            for (auto& recipe : group()) list.push_back(std::move(recipe));
        return list;
    }();
    return all;
}

const ClipRecipe* findClip(std::string_view file) {
    for (const auto& recipe : catalogue())
        if (recipe.file == file) return &recipe;
    return nullptr;
}

Sound renderClip(const ClipRecipe& recipe) {
    Sound raw = recipe.render();
    return recipe.kind == ClipKind::Music ? finishMusic(std::move(raw)) : finishEffect(std::move(raw));
}

}  // namespace sfx
