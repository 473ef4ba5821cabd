// Praise pop: spring in over 0.5 s, spring out over 0.5 s, then hidden with its sparkle.
#include "frame/Appreciation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/Text.h"
#include "frame/AnimationPlayer.h"
#include "frame/ui/Kit.h"
#include "frame/ShellClips.h"
#include "frame/SoundManager.h"

namespace frame {

using namespace eng;

// Fills in what was not assigned, by child order: picture first, sparkle second.
// CreateAppreciation builds its children in that order.
void Appreciation::Awake() {
    GameObject& go = gameObject();
    if (!image && go.childCount() > 0) image = go.GetChild(0)->GetComponent<Image>();
    if (!particleSystem && go.childCount() > 1) particleSystem = go.GetChild(1);
}

void Appreciation::Appreciate() {
    // Without pictures there is nothing to draw from, and without an image nowhere to show it;
    // `last_` then keeps its value.
    if (sprites.empty() || !image) return;
    // The index is used on `sprites` unchecked, so the range has to exclude its upper end.
    int i = engine().random().Range(0, static_cast<int>(sprites.size()));
    last_ = i;
    GameObject* pic = &image->gameObject();
    image->SetShape(sprites[i].badge);
    if (auto* label = pic->GetComponentInChildren<Text>(true)) label->text = sprites[i].word;
    // Praise may come while the last one is still showing. Its tweens must go first, or their end
    // would shrink and hide the new picture.
    Tweens::Kill(pic);
    pic->SetActive(true);
    pic->transform().SetLocalScale(0.0f);
    // The clip list can be shorter than the picture list; a picture without a clip is shown
    // silently.
    if (SoundsWrapper::SoundManager::instance && i < static_cast<int>(AppreciationClip.size()))
        SoundsWrapper::SoundManager::instance->PlayAppreciation(AppreciationClip[i]);
    if (particleSystem) {
        particleSystem->SetActive(true);
        // The state starts from its beginning on each praise, so the stars fly out again even if
        // the last sparkle was still running.
        if (auto* p = particleSystem->GetComponent<AnimationPlayer>()) p->Play("sparkle");
    }
    Ref<GameObject> picRef(pic);
    Ref<GameObject> sparkle = particleSystem;
    // The second tween starts when the first completes, so the praise is gone after about 1 s, and
    // only then are picture and sparkle switched off. Both are held as Refs because the scene may
    // go away in between.
    Tweens::Scale(pic, 1.0f, 0.5f).SetEase(Ease::Spring).OnComplete([picRef, sparkle] {
        if (!picRef) return;
        Tweens::Scale(picRef.Get(), 0.0f, 0.5f).SetEase(Ease::Spring).OnComplete([picRef, sparkle] {
            if (picRef) picRef->SetActive(false);
            if (sparkle) sparkle->SetActive(false);
        });
    });
}

void Appreciation::Inspect(Inspector& in) const {
    std::vector<std::string> words;
    for (auto& s : sprites) words.push_back(s.word);
    in.Field("sprites", words);
    in.Field("lastIndex", last_);
    in.Field("image", image);
    in.Field("particleSystem", particleSystem);
}

Appreciation* CreateAppreciation(Engine& e, GameObject* canvas) {
    struct Entry {
        const char* word;
        const char* clip;
        uint32_t color, color2;
    };
    // Each row yields one badge and one clip at the same index, so adding a row extends both lists
    // together.
    const Entry entries[] = {
        {"Great!", "praise_great.wav", 0x4ee08a, 0x1f9d5a},
        {"Awesome!", "praise_awesome.wav", 0xffb23f, 0xe0701a},
        {"Amazing!", "praise_amazing.wav", 0xff6b8b, 0xc9304f},
        {"Wow!", "praise_wow.wav", 0x46c3ff, 0x1d6fd0},
        {"Excellent!", "praise_excellent.wav", 0xb07cff, 0x6a3fd0},
        {"Fantastic!", "praise_fantastic.wav", 0xff8ad8, 0xc23f9a},
        {"Perfect!", "praise_perfect.wav", 0xffd23f, 0xe89a12},
        {"Super!", "praise_super.wav", 0x35d0b5, 0x148a78},
    };
    RectTransform* root = ui::Stretched(e, "Appreciation", canvas);
    auto* pic = ui::Rect(e, "Picture", &root->gameObject(), {0.5f, 0.5f}, {0, 200}, {760, 300});
    auto* img = pic->gameObject().AddComponent<Image>();
    img->raycastTarget = false;
    auto* word = ui::Rect(e, "Word", &pic->gameObject(), {0.5f, 0.5f}, {0, 8}, {700, 220});
    ui::Label(&word->gameObject(), "", 110, Color::Hex(0x3a1f5a, 0.95f), 8);
    pic->gameObject().SetActive(false);

    // The sparkle: eight small stars fly out and fade.
    auto* sparkleRt = ui::Rect(e, "Sparkle", &root->gameObject(), {0.5f, 0.5f}, {0, 200}, {900, 600});
    // The pose below keeps its own copy of these Refs and skips any star that has been destroyed.
    std::vector<Ref<Image>> stars;
    for (int i = 0; i < 8; ++i) {
        auto* s = ui::Rect(e, "Star", &sparkleRt->gameObject(), {0.5f, 0.5f}, {}, {70, 70});
        ShapeDef star;
        star.kind = ShapeKind::Star;
        star.width = star.height = 70;
        star.sides = 5;
        star.cornerRadius = 4;
        star.color = Color::Hex(0xfffbe0);
        star.outlineWidth = 3;
        star.outlineColor = Color::Hex(0xffc93a);
        Image* si = ui::Shape(&s->gameObject(), star);
        stars.push_back(si);
    }
    auto* player = sparkleRt->gameObject().AddComponent<AnimationPlayer>();
    // Everything follows from the time since Play. At t = 0.45, k is 0.5: the radius is 120 + 300
    // x 0.75 = 345, the scale peaks at 1.2 and alpha is 0.75. From 0.9 s on, k stays at 1 and the
    // stars are fully transparent.
    player->AddState("sparkle", [stars](float t) {
        float k = std::fmin(t / 0.9f, 1.0f);
        for (size_t i = 0; i < stars.size(); ++i) {
            if (!stars[i]) continue;
            // Spreads the stars evenly round the circle, 45 degrees apart for eight; the added 0.3
            // radians keeps the first off the horizontal axis.
            float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(stars.size()) + 0.3f;
            // Ease-out: the stars leave fast and slow down towards a radius of 420.
            float r = 120 + 300 * (1 - (1 - k) * (1 - k));
            auto* rt = stars[i]->rectTransform();
            // The height is squeezed to 0.6, so the ring ends as an ellipse reaching 420 sideways
            // and 252 up and down.
            if (rt) rt->SetAnchoredPosition({r * std::cos(a), r * 0.6f * std::sin(a)});
            stars[i]->gameObject().transform().SetLocalAngle(200 * t);
            stars[i]->gameObject().transform().SetLocalScale(0.6f + 0.6f * std::sin(3.14159f * k));
            stars[i]->color.a = 1 - k * k;
        }
    });
    sparkleRt->gameObject().SetActive(false);

    // Added after both children exist, so that Awake can already find them by position.
    auto* a = root->gameObject().AddComponent<Appreciation>();
    for (auto& en : entries) {
        ShapeDef badge = ShapeDef::Pill(760, 260, Color::Hex(en.color));
        badge.fill = ShapeFill::VerticalGradient;
        badge.color2 = Color::Hex(en.color2);
        badge.outlineWidth = 10;
        badge.outlineColor = Color::Hex(0xffffff, 0.9f);
        badge.bevelWidth = 14;
        badge.gloss = 0.35f;
        badge.shadowBlur = 18;
        badge.shadowOffset = {0, -10};
        a->sprites.push_back({en.word, badge});
        // Pushed in the same pass as the badge, which keeps the index shared by Appreciate valid
        // for both lists.
        a->AppreciationClip.push_back(LoadSound(en.clip));
    }
    a->image = img;
    a->particleSystem = &sparkleRt->gameObject();
    return a;
}

}  // namespace frame
