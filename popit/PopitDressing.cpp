// The toy's dressing: group colours, stickers on the bubbles, surfaces on the whole toy, the tab
// bar that switches between them, and locked items that a watched advert unlocks for good.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tweens.h"
#include "engine/core/RectTransform.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/ScrollRect.h"
#include "frame/Animations.h"
#include "frame/SoundManager.h"
#include "frame/Toast.h"
#include "platform/Current.h"
#include "platform/Current.h"
#include "platform/Services.h"
#include "popit/BubblixContent.h"
#include "popit/PopitColorList.h"
#include "popit/PopitGame.h"
#include "popit/Pop.h"
#include "popit/ToyFactory.h"

namespace popit {
namespace {

// Plays the click through the shared sound manager. With no manager in the scene the call does
// nothing, so buttons still work without sound.
void Click() {
    if (SoundsWrapper::SoundManager* sm = SoundsWrapper::SoundManager::instance.Get())
        sm->PlaySound(SoundsWrapper::SoundType::Click);
}

// Takes a null button, so callers can pass the result of a child lookup straight in and test only
// the image that comes back.
eng::Image* ButtonImage(eng::GameObject* b) { return b ? b->GetComponent<eng::Image>() : nullptr; }

// Both of a bubble's caps (front and back face) take `m`.
void SetCaps(Pop& p, const eng::Material& m) {
    // Children without a mesh renderer are passed over. The whole material list is replaced by one
    // entry, so a cap has one material whatever it had before.
    for (const auto& child : p.gameObject().children())
        if (auto* cr = child->GetComponent<eng::MeshRenderer3D>()) cr->materials = {m};
}

// Used for the ring inside a colour button. Each channel drops by 0.2 and stops at 0, so (0.9,
// 0.5, 0.1) becomes (0.7, 0.3, 0), and alpha is kept.
eng::Color Darker(eng::Color c) {
    return {std::max(0.0f, c.r - 0.2f), std::max(0.0f, c.g - 0.2f), std::max(0.0f, c.b - 0.2f), c.a};
}

}  // namespace

// The number in the key is the item's position in its list, so reordering the stickers or surfaces
// would hand a player's unlocks to other items.
std::string StickerUnlockKey(int i) { return "StickerUnlock" + std::to_string(i); }
std::string ShaderUnlockKey(int i) { return "ShaderUnlock" + std::to_string(i); }

// An item counts as unlocked by advert only when its stored value is exactly 1. A key that was
// never written reads as 0, and the rules then decide from the index whether the item is locked at
// all.
bool PopitGame::StickerLocked(int i) const {
    return rules::IsLocked(i, platform::Prefs().GetInt(StickerUnlockKey(i), 0) == 1);
}
bool PopitGame::ShaderLocked(int i) const {
    return rules::IsLocked(i, platform::Prefs().GetInt(ShaderUnlockKey(i), 0) == 1);
}

// Returns null for a list or position out of range and for a list that is not set, so callers need
// only a null test. Lists are numbered as the tabs are: 1 stickers, 2 surfaces.
eng::GameObject* PopitGame::ListButton(int list, int i) const {
    if (list < 0 || size_t(list) >= lists.size() || !lists[size_t(list)]) return nullptr;
    eng::GameObject* l = lists[size_t(list)].Get();
    return i >= 0 && size_t(i) < l->childCount() ? l->GetChild(size_t(i)) : nullptr;
}

// The lock mark is child 0 of a list button, and a button without children has no mark to switch.
// One loop serves both lists because both are walked up to TotalStickers.
void PopitGame::SetDressingLocks() {
    for (int i = 0; i < TotalStickers; ++i) {
        if (eng::GameObject* b = ListButton(1, i); b && b->childCount() > 0)
            b->GetChild(0)->SetActive(StickerLocked(i));
        if (eng::GameObject* b = ListButton(2, i); b && b->childCount() > 0)
            b->GetChild(0)->SetActive(ShaderLocked(i));
    }
}

void PopitGame::Instantiating_Stickers() {
    // The buttons themselves are made with the scene (one per sticker, its picture and lock mark);
    // here each gets its picture and its lock state.
    for (int i = 0; i < TotalStickers; ++i)
        if (eng::Image* img = ButtonImage(ListButton(1, i))) img->sprite = StickerSprite(i);
    // Reads the stored unlocks, so items won in an earlier session show no lock mark.
    SetDressingLocks();
}

// Dresses the current toy in up to three independent parts: an empty `bubbleMats`, a null `caps`
// or a null `body` leaves that part as it is. This lets SetStickersOrShader put a surface on the
// caps and body and a sticker on the bubbles. Inactive bubbles are included.
void PopitGame::ApplyToBubbles(const std::vector<eng::Material>& bubbleMats, const eng::Material* caps,
                               const eng::Material* body) {
    eng::GameObject* toy = currentModel.Get();
    if (!toy) return;
    for (Pop* p : toy->GetComponentsInChildren<Pop>(true)) {
        size_t g = size_t(p->group);
        // A group beyond the list takes the last material: with 3 materials, group 5 uses index 2.
        // A list of one therefore dresses every bubble alike.
        if (auto* mr = p->gameObject().GetComponent<eng::MeshRenderer3D>(); mr && !bubbleMats.empty())
            mr->materials = {bubbleMats[std::min(g, bubbleMats.size() - 1)]};
        if (caps) SetCaps(*p, *caps);
    }
    // The body keeps its number of material slots, since each one belongs to a band of the mesh.
    // SetSticker and SetShader later read that number to size their own lists.
    if (body)
        if (auto* mr = toy->GetComponent<eng::MeshRenderer3D>())
            mr->materials = std::vector<eng::Material>(mr->materials.size(), *body);
}

// Resets the dressing bar for a new toy. Mode 0 hides the tab bar, 1 hides only the sticker tab,
// and other values show all tabs. The colours tab is selected in each case.
void PopitGame::ModeActive(int Mode) {
    if (Effects) Effects->SetActive(true);
    if (SelectMode) SelectMode->SetActive(true);
    selected_Shader = SelectedIndex = SelectedSticker = 0;
    // ModeActive() shrinks the old tab only when it differs from the selected one. If both were 0,
    // tab 1 is named as the old one, so its scale and list are reset too.
    if (CurrentSelectedIndex == 0) CurrentSelectedIndex = 1;
    ModeActive();
    if (!SelectMode) return;
    if (Mode == 0) {
        SelectMode->SetActive(false);
    } else if (Mode == 1) {
        if (SelectMode->childCount() > 1) SelectMode->GetChild(1)->SetActive(false);
    } else {
        // Brings back a sticker tab that an earlier toy's mode 1 had hidden.
        for (const auto& tab : SelectMode->children()) tab->SetActive(true);
    }
}

// Moves the bar from CurrentSelectedIndex (the old tab) to SelectedIndex (the new one). Callers
// set SelectedIndex first, and the two are equal once this returns.
void PopitGame::ModeActive() {
    if (SelectMode) {
        if (size_t(SelectedIndex) < SelectMode->childCount())
            eng::Tweens::Scale(SelectMode->GetChild(size_t(SelectedIndex)), 1.25f, 0.25f)
                .SetEase(eng::Ease::Linear);
        if (CurrentSelectedIndex != SelectedIndex && size_t(CurrentSelectedIndex) < SelectMode->childCount())
            eng::Tweens::Scale(SelectMode->GetChild(size_t(CurrentSelectedIndex)), 1.0f, 0.25f)
                .SetEase(eng::Ease::Linear);
    }
    // Only the old and the new list are switched. From tab 1 to tab 2, list 1 is hidden, list 2
    // shown and list 0 left alone, so CurrentSelectedIndex must name the list that is really
    // visible.
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i] && (int(i) == CurrentSelectedIndex || int(i) == SelectedIndex))
            lists[i]->SetActive(int(i) == SelectedIndex);
    // The scroll view has to be pointed at the new list, or dragging would still move the hidden
    // one.
    if (auto* sr = Selected_scroller ? Selected_scroller->GetComponent<eng::ScrollRect>() : nullptr;
        sr && size_t(SelectedIndex) < lists.size() && lists[size_t(SelectedIndex)])
        sr->content = lists[size_t(SelectedIndex)]->GetComponent<eng::RectTransform>();
    CurrentSelectedIndex = SelectedIndex;
}

// Gives the toy its design colours, one material per submesh of the body, and rebuilds the colour
// buttons to match. This discards colours the player picked as well as any sticker or surface.
// Without settings or a toy nothing changes.
void PopitGame::AssignColor() {
    PopitColorList* s = settings();
    eng::GameObject* toy = currentModel.Get();
    if (!s || !toy) return;
    auto* mr = toy->GetComponent<eng::MeshRenderer3D>();
    size_t n = mr && mr->mesh ? mr->mesh->submeshes.size() : 0;
    materials.assign(n, material);
    defaultColor.assign(n, eng::Color::White());
    for (size_t i = 0; i < n; ++i) {
        // A submesh with no colour in the settings turns white instead of reading past the end of
        // the list.
        defaultColor[i] = i < s->colors.size() ? s->colors[i] : eng::Color::White();
        materials[i].color = defaultColor[i];
        // Child 0 of ColorBtns is not a group's button, so group i sits at child i + 1.
        // OpenColorPnl and SetGroupColor use the same shift.
        eng::GameObject* b =
            ColorBtns && i + 1 < ColorBtns->childCount() ? ColorBtns->GetChild(i + 1) : nullptr;
        if (!b) continue;
        b->SetActive(true);
        if (eng::Image* img = ButtonImage(b)) img->color = defaultColor[i];
        if (b->childCount() > 0)
            if (eng::Image* ring = ButtonImage(b->GetChild(0))) ring->color = Darker(defaultColor[i]);
        // The buttons pop in one after another: each starts at 0.8 and springs to full size, with
        // delays of 0, 0.2 and 0.4 seconds for the first three.
        b->transform().SetLocalScale(0.8f);
        eng::Tweens::Scale(b, 1.0f, 0.8f).SetEase(eng::Ease::Spring).SetDelay(0.2f * float(i));
    }
    // Buttons past the last group are hidden. With 3 groups, children 1 to 3 are shown and those
    // from 4 on are switched off, which matters after a toy with more groups.
    if (ColorBtns)
        for (size_t i = n + 1; i < ColorBtns->childCount(); ++i) ColorBtns->GetChild(i)->SetActive(false);
    for (Pop* p : toy->GetComponentsInChildren<Pop>(true)) {
        // Groups beyond the last submesh share its material. With no submesh there is no material
        // to index, hence the break below before `materials[g]` is read.
        size_t g = std::min(size_t(p->group), n ? n - 1 : 0);
        if (n == 0) break;
        if (auto* br = p->gameObject().GetComponent<eng::MeshRenderer3D>()) br->materials = {materials[g]};
        SetCaps(*p, materials[g]);
    }
    if (mr) mr->materials = materials;
    // -1 marks the toy as wearing plain colours.
    stickerShown = surfaceShown = -1;
}

// Puts sticker `Index` on the bubbles and leaves caps and body alone. It checks no lock, so the
// tap path goes through AssignStickers first.
void PopitGame::SetSticker(int Index) {
    SelectedSticker = Index;
    eng::GameObject* toy = currentModel.Get();
    auto* mr = toy ? toy->GetComponent<eng::MeshRenderer3D>() : nullptr;
    size_t n = mr ? mr->materials.size() : 1;
    std::vector<eng::Material> stickerMats(n, material);
    for (auto& m : stickerMats) {
        // White keeps the base material's colour from tinting the picture.
        m.color = eng::Color::White();
        m.texture = StickerTexture(Index);
    }
    materials = stickerMats;
    ApplyToBubbles(stickerMats, nullptr, nullptr);
    stickerShown = Index;
}

// One surface covers bubbles, caps and body together, so a sticker worn before is gone and
// stickerShown is cleared.
void PopitGame::SetShader(int Index) {
    selected_Shader = Index;
    ShadeMaterial = SurfaceMaterial(Index);
    eng::GameObject* toy = currentModel.Get();
    auto* mr = toy ? toy->GetComponent<eng::MeshRenderer3D>() : nullptr;
    // Keeps one entry per body slot, so SetGroupColor can still recolour a single group on top of
    // the surface.
    materials.assign(mr ? mr->materials.size() : 1, ShadeMaterial);
    ApplyToBubbles({ShadeMaterial}, &ShadeMaterial, &ShadeMaterial);
    surfaceShown = Index;
    stickerShown = -1;
}

// Dresses an arriving toy at random, but only while IsSkin holds: 1 gives a sticker, 0 a surface,
// other values both. Locks are not consulted, so a toy may arrive wearing an item the player has
// yet to unlock.
void PopitGame::SetStickersOrShader(int n) {
    if (!IsSkin) return;
    CurrentSelectedIndex = 0;
    if (n == 1) {
        SelectedIndex = 1;
        ModeActive();
        SetSticker(eng::Random::Range(0, TotalStickers));
    } else if (n == 0) {
        SelectedIndex = 2;
        ModeActive();
        SetShader(eng::Random::Range(0, TotalStickers));
    } else {
        SelectedIndex = 2;
        ModeActive();
        int surface = eng::Random::Range(0, TotalStickers), sticker = eng::Random::Range(0, TotalStickers);
        eng::Material shade = SurfaceMaterial(surface);
        // The empty list skips the bubbles, which SetSticker dresses next.
        ApplyToBubbles({}, &shade, &shade);
        SetSticker(sticker);
        // Set after SetSticker, so both fields describe the toy: a sticker on its bubbles and a
        // surface on the rest.
        surfaceShown = surface;
        selected_Shader = surface;
    }
}

void PopitGame::Select_Mode(int tab) {
    SelectedIndex = tab;
    // Tapping the open tab does nothing, so it cannot wipe the colours the player has chosen.
    if (SelectedIndex == CurrentSelectedIndex) return;
    Click();
    if (tab == 1) {
        AssignStickers();
    } else if (tab == 2) {
        AssignShaders();
    } else {
        AssignColor();
        isShader = isStickers = false;
    }
    // Comes last because it makes the new tab the current one, while the test at the top needs the
    // old value.
    ModeActive();
}

// Serves two callers' needs through isStickers. When false, the tab has just been opened and the
// remembered SelectedSticker is put on. When true, the player is choosing inside the list and
// tappedItem is used, with a repeat tap ignored.
void PopitGame::AssignStickers() {
    Click();
    int index;
    if (isStickers) {
        index = tappedItem;
        if (index == SelectedSticker) return;
    } else {
        index = SelectedSticker;
    }
    if (StickerLocked(index)) {
        platform::Services* s = platform::CurrentServices();
        if (s && s->ads && s->ads->IsAvailable(platform::AdKind::kRewardedInterstitial)) {
            // The advert answers later, so the wanted item is parked in SelectedSticker for
            // UnlockSticker to read, and the old choice is kept in beforeAdvert_ for an advert
            // that is not finished.
            beforeAdvert_ = SelectedSticker;
            SelectedSticker = index;
            // The player may leave the scene before the advert ends. The Ref then tests false and
            // the answer is dropped.
            eng::Ref<PopitGame> self(this);
            s->ads->Show(platform::AdKind::kRewardedInterstitial, [self](bool done) {
                if (self) self->UnlockSticker(done);
            });
        } else {
            frame::ShowToast("Ad Not Available", 1.5f);
            isStickers = false;
        }
        return;
    }
    isShader = false;
    isStickers = true;
    // The old button must be released before SetSticker overwrites SelectedSticker. The chosen one
    // stays slightly shrunk at 0.85 as its mark.
    if (eng::GameObject* b = ListButton(1, SelectedSticker))
        eng::Tweens::Scale(b, 1.0f, 0.2f).SetEase(eng::Ease::Linear);
    if (eng::GameObject* b = ListButton(1, index))
        eng::Tweens::Scale(b, 0.85f, 0.2f).SetEase(eng::Ease::Linear);
    SetSticker(index);
}

// The surface twin of AssignStickers: isShader tells opening the tab from tapping an item, and a
// locked surface goes through an advert to UnlockShader.
void PopitGame::AssignShaders() {
    Click();
    int index;
    if (isShader) {
        index = tappedItem;
        if (index == selected_Shader) return;
    } else {
        index = selected_Shader;
    }
    if (ShaderLocked(index)) {
        platform::Services* s = platform::CurrentServices();
        if (s && s->ads && s->ads->IsAvailable(platform::AdKind::kRewardedInterstitial)) {
            // beforeAdvert_ is shared with the stickers, so it holds a surface number here and
            // only the matching unlock method may read it.
            beforeAdvert_ = selected_Shader;
            selected_Shader = index;
            eng::Ref<PopitGame> self(this);
            s->ads->Show(platform::AdKind::kRewardedInterstitial, [self](bool done) {
                if (self) self->UnlockShader(done);
            });
        } else {
            frame::ShowToast("Ad Not Available", 1.5f);
            isShader = false;
        }
        return;
    }
    isStickers = false;
    // Choosing a surface by hand ends the random dressing until NextLevel works IsSkin out again.
    IsSkin = false;
    isShader = true;
    if (eng::GameObject* b = ListButton(2, selected_Shader))
        eng::Tweens::Scale(b, 1.0f, 0.2f).SetEase(eng::Ease::Spring);
    if (eng::GameObject* b = ListButton(2, index))
        eng::Tweens::Scale(b, 0.85f, 0.2f).SetEase(eng::Ease::Spring);
    SetShader(index);
}

void PopitGame::UnlockSticker(bool isdone) {
    // An advert closed early leaves the item locked and the choice where it was, so tapping the
    // item again offers the advert again.
    if (!isdone) {
        SelectedSticker = beforeAdvert_;
        return;
    }
    // Stored before the toy is dressed, so StickerLocked answers false from here on, in later
    // sessions too.
    platform::Prefs().SetInt(StickerUnlockKey(SelectedSticker), 1);
    if (eng::GameObject* b = ListButton(1, SelectedSticker); b && b->childCount() > 0)
        b->GetChild(0)->SetActive(false);
    SetSticker(SelectedSticker);
}

// selected_Shader still holds the item AssignShaders parked there. A finished advert stores it,
// hides its mark and applies it, while an unfinished one restores the old number and leaves the
// toy untouched.
void PopitGame::UnlockShader(bool isdone) {
    if (!isdone) {
        selected_Shader = beforeAdvert_;
        return;
    }
    platform::Prefs().SetInt(ShaderUnlockKey(selected_Shader), 1);
    if (eng::GameObject* b = ListButton(2, selected_Shader); b && b->childCount() > 0)
        b->GetChild(0)->SetActive(false);
    SetShader(selected_Shader);
}

void PopitGame::OpenColorPnl(int index) {
    Click();
    selectedColor = index;
    // The toy is hidden while the panel is open, and CloseColorPnl brings it back.
    if (currentModel) currentModel->SetActive(false);
    if (ColorPanel) {
        if (frame::Animations* a = frame::Animations::instance.Get())
            a->OpenPanel(ColorPanel.Get(), true);
        else
            ColorPanel->SetActive(true);
    }
    eng::GameObject* b = ColorBtns && size_t(index) + 1 < ColorBtns->childCount()
                             ? ColorBtns->GetChild(size_t(index) + 1)
                             : nullptr;
    if (eng::Image* img = ButtonImage(b); img && colorPickerScript) {
        // The picker opens on the colour the group's button shows, which SetGroupColor keeps equal
        // to the last one applied.
        colorPickerScript->SetColor(img->color);
        colorPickerScript->SetStartingColor(img->color);
    }
}

// Group `group`'s material (shared by its bubbles, their rims and its band of the body) and its
// button take colour `c`.
void PopitGame::SetGroupColor(size_t group, eng::Color c) {
    // A group without a material skips the toy, but its button is still recoloured below.
    if (group < materials.size()) {
        materials[group].color = c;
        // Drops a sticker picture, so the group shows the plain colour.
        materials[group].texture = nullptr;
        if (currentModel) {
            for (Pop* p : currentModel->GetComponentsInChildren<Pop>(true)) {
                if (size_t(p->group) != group) continue;
                if (auto* br = p->gameObject().GetComponent<eng::MeshRenderer3D>())
                    br->materials = {materials[group]};
                SetCaps(*p, materials[group]);
            }
            if (auto* mr = currentModel->GetComponent<eng::MeshRenderer3D>();
                mr && group < mr->materials.size())
                mr->materials[group] = materials[group];
        }
    }
    if (eng::GameObject* b =
            ColorBtns && group + 1 < ColorBtns->childCount() ? ColorBtns->GetChild(group + 1) : nullptr) {
        if (eng::Image* img = ButtonImage(b)) img->color = c;
        if (b->childCount() > 0)
            if (eng::Image* ring = ButtonImage(b->GetChild(0))) ring->color = Darker(c);
    }
}

// selectedColor was set by OpenColorPnl. Without a picker the colour stays as it was, but the
// panel still closes.
void PopitGame::SaveColor() {
    if (colorPickerScript) SetGroupColor(size_t(selectedColor), colorPickerScript->color());
    CloseColorPnl();
}

// Restores only the group being edited, from the colours AssignColor recorded. SetToDefault does
// it for the whole toy.
void PopitGame::DefaultColor() {
    size_t i = size_t(selectedColor);
    if (i < defaultColor.size()) SetGroupColor(i, defaultColor[i]);
    CloseColorPnl();
}

void PopitGame::CloseColorPnl() {
    Click();
    // OnBackKey compares this with the current frame, so the key press that closes the panel does
    // not also leave the game.
    colorPanelClosedFrame_ = engine().time().frameCount;
    if (ColorPanel) {
        if (frame::Animations* a = frame::Animations::instance.Get())
            a->CloseColorPallete(ColorPanel.Get());
        else
            ColorPanel->SetActive(false);
    }
    // Holds the toy that is current now, so the delayed call shows that same one and does nothing
    // if it has been destroyed meanwhile.
    eng::Ref<eng::GameObject> toy = currentModel;
    After(0.5f, [toy] {
        if (toy) toy->SetActive(true);
    });
}

void PopitGame::SetToDefault() {
    Click();
    AssignColor();
}

}  // namespace popit
