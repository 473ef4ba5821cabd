// Canvas layout, element collection in drawing order, drawing and UI raycasts.
#include "engine/media/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/Renderer.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/LayoutController.h"
#include "engine/media/ui/Selectable.h"

namespace eng {
namespace {
// Lays out a UI tree and flattens it into a list of graphics with their transform, opacity, clip
// and input flags. Drawing walks that list forwards and raycasts walk it backwards, so what is
// drawn last is hit first. Both rebuild the list, and only a root canvas does either, covering the
// canvases nested below it. The list's items point to the canvas's stored space, which must be set
// before collecting. Other functions convert between screen points and an object's local
// coordinates.
constexpr Vec2 kReference{1080, 1920};

// No value means no limit. Areas that don't meet give an empty rectangle, not nullopt, which would
// lift the clip: x ranges 0 to 100 and 150 to 200 give width max(0, 100 - 150) = 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a) return b;
    if (!b) return a;
    float x0 = std::max(a->x, b->x), y0 = std::max(a->y, b->y);
    float x1 = std::min(a->x + a->w, b->x + b->w), y1 = std::min(a->y + a->h, b->y + b->h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine2D LocalAffine(const GameObject& g) {
    const Transform& t = g.transform();
    Vec3 p = t.localPosition(), s = t.localScale();
    return Affine2D::TRS(p.xy(), t.localAngle(), s.xy());
}

// Parents run before their children, so an outer controller has placed its children before theirs
// are arranged. An inactive object ends the walk for its whole branch.
void RunLayoutControllers(GameObject* go) {
    if (!go->activeSelf()) return;
    for (auto& c : go->components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get()); lc && c->isActiveAndEnabled())
            lc->ApplyLayout();
    for (auto& ch : go->children()) RunLayoutControllers(ch.get());
}
}  // namespace

// A root screen canvas spans the screen above the reserved strip: its top stays at the screen's
// top, so mapping canvas units to the screen needs nothing more.
Vec2 Canvas::ScreenSize() const {
    // The strip is capped at half the height, so the canvas keeps at least 960 units: a strip of
    // 200 leaves 1720, one of 1200 counts as 960.
    const float reserved = coversReservedBottom ? 0 : std::min(engine().reservedBottom(), kReference.y / 2);
    return {kReference.x, kReference.y - reserved};
}

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    // A nested canvas doesn't get a root size here; its rectangle is left to the layout.
    if (isRootCanvas()) rectTransform()->SetRootSize(screenSpace() ? ScreenSize() : worldSize_);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    UiRaycaster::Register(this);
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    UiRaycaster::Unregister(this);
}

RectTransform* Canvas::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

// Only stored here; the rectangle takes it up at the next Layout.
void Canvas::SetWorldSize(Vec2 size) { worldSize_ = size; }

void Canvas::Layout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (isRootCanvas()) rt->SetRootSize(screenSpace() ? ScreenSize() : worldSize_);
    // Two passes are needed: the first gives the controllers up-to-date rectangles to work from,
    // the second carries their changes down the tree.
    rt->ApplyRecursive();
    RunLayoutControllers(&gameObject());
    rt->ApplyRecursive();
}

CameraView Canvas::RaycastView() const {
    // The canvas's own camera comes first, then the main one; with neither, a default view is
    // returned.
    if (Camera* c = worldCamera.Get()) return c->View();
    if (Camera* c = Camera::main(&engine())) return c->View();
    return {};
}

CanvasSpace Canvas::Space(const CameraView* view) const {
    CanvasSpace s;
    s.overlay = screenSpace();
    if (RectTransform* rt = rectTransform()) s.rootRect = rt->rect();
    // An overlay canvas maps to the screen through its root rectangle alone, so the world matrix
    // and camera view are filled in only for world canvases.
    if (!s.overlay) {
        s.canvasToWorld = WorldMatrix(transform());
        s.view = view ? *view : RaycastView();
    }
    return s;
}

const std::vector<UiItem>& Canvas::Collect(const CameraView* view) {
    // Layout must run first because Space reads the root rectangle, and Space must run before the
    // walk because mask corners are mapped through space_. The returned list is valid until the
    // next Collect.
    Layout();
    space_ = Space(view);
    items_.clear();
    CollectFrom(&gameObject(), Affine2D{}, 1, std::nullopt, true, true, true);
    return items_;
}

void Canvas::CollectFrom(GameObject* go, const Affine2D& parent, float alpha, std::optional<Rect> clip,
                         bool blocks, bool interactable, bool isRoot) {
    if (!go->activeSelf()) return;
    // The root's own transform is left out, as canvas space starts there; for a world canvas it is
    // already in canvasToWorld.
    Affine2D m = isRoot ? parent : parent * LocalAffine(*go);
    if (auto* sel = go->GetComponent<Selectable>(); sel && sel->isActiveAndEnabled()) {
        // The state is applied before the offset and scale are read, and before this object's
        // graphics are collected.
        sel->ApplyState();
        Vec2 off = sel->visualOffset();
        float s = sel->visualScale();
        // Multiplied on the right, the press effect scales about the object's own origin. As m is
        // handed down, the children move and shrink with it.
        if (off.x != 0 || off.y != 0 || s != 1) m = m * Affine2D{s, 0, 0, s, off.x, off.y};
    }
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled()) {
        // Groups multiply: alpha 0.4 under a parent's 0.5 gives 0.2, but 0.4 when the group
        // ignores its parents. The clip is inherited either way.
        if (g->ignoreParentGroups) {
            alpha = g->alpha;
            blocks = g->blocksRaycasts;
            interactable = g->interactable;
        } else {
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
            interactable = interactable && g->interactable;
        }
    }
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        if (auto* rt = go->GetComponent<RectTransform>()) {
            Rect r = rt->rect();
            UiXform xf{m, &space_};
            // The clip is an upright rectangle around the four mapped corners, so a turned mask
            // clips to its bounding box: a 100 by 100 square at 45 degrees clips about 141 by 141.
            Vec2 c[4] = {xf.Map({r.x, r.y}), xf.Map({r.x + r.w, r.y}), xf.Map({r.x + r.w, r.y + r.h}),
                         xf.Map({r.x, r.y + r.h})};
            float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
            for (auto& p : c) {
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
            clip = Intersect(clip, Rect{x0, y0, x1 - x0, y1 - y0});
        }
    }
    // The mask was handled first, so it clips graphics on its own object as well as those below.
    for (auto& c : go->components())
        if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->isActiveAndEnabled())
            items_.push_back({gr, {m, &space_}, alpha, clip, blocks, interactable});
    // Children follow their parent's graphics and later siblings follow earlier ones, which draws
    // them on top.
    for (auto& ch : go->children()) CollectFrom(ch.get(), m, alpha, clip, blocks, interactable, false);
}

void Canvas::Draw(DrawContext& ctx) {
    if (!isRootCanvas()) return;
    Collect(ctx.camera ? &ctx.view : nullptr);
    std::optional<Rect> base;
    const Rect& vp = ctx.view.pixelRect;
    // A base clip is set only when the camera covers less than the full 1080 by 1920 picture,
    // which keeps the UI inside that camera's area.
    if (ctx.camera && (vp.x > 0 || vp.y > 0 || vp.w < 1080 || vp.h < 1920)) base = vp;
    UiDrawContext u{ctx.renderer, space_};
    for (const UiItem& it : items_) {
        // Only drawing skips invisible items; the raycast below doesn't look at alpha.
        if (it.alpha <= 0) continue;
        ctx.renderer.SetClip(Intersect(base, it.clip));
        it.graphic->DrawUi(u, it);
    }
    // Puts the clip back to the base, so the last item's mask doesn't cut off what is drawn next.
    ctx.renderer.SetClip(base);
}

bool Canvas::RaycastUI(Vec2 screen, UiHit& hit) {
    if (!isRootCanvas()) return false;
    // No camera is drawing here, so the view comes from RaycastView.
    Collect(nullptr);
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
        if (it->clip && !it->clip->Contains(screen)) continue;
        if (!it->graphic->HitTest(screen, *it)) continue;
        hit.object = &it->graphic->gameObject();
        // A graphic that isn't interactable still counts as a hit and shields what lies under it;
        // the caller gets the flag to decide what to do.
        hit.interactable = it->interactable;
        return true;
    }
    return false;
}

long Canvas::raycastPriority() const {
    long overlay = screenSpace() ? 2 : 1;
    long layer = screenSpace() ? 0 : std::clamp(sortingLayerIndex(), 0, 255);
    // Shifts the signed order into 0 to 1048575, which fits 20 bits: -1 becomes 524287 and 0
    // becomes 524288.
    long order = std::clamp(sortingOrder, -(1 << 19), (1 << 19) - 1) + (1 << 19);
    // The fields don't overlap, so a plain comparison ranks by overlay, then layer (bits 52 to
    // 59), then order (bits 32 to 51), then serial. An overlay canvas outranks any world canvas.
    return (overlay << 60) | (layer << 52) | (order << 32) | long(serial() & 0xffffffffu);
}

Affine2D Canvas::ChainTo(const GameObject& go) const {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &go; g && g != &gameObject(); g = g->parent()) chain.push_back(g);
    Affine2D m;
    // The chain was gathered from the object upwards, so it is walked in reverse to apply the
    // outermost transform first. The canvas itself is not in it: asking for the canvas gives the
    // identity.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) m = m * LocalAffine(**it);
    return m;
}

namespace {
bool Below(const GameObject& go, const GameObject& root) {
    for (const GameObject* g = &go; g; g = g->parent())
        if (g == &root) return true;
    return false;
}
}  // namespace

bool Canvas::LocateScreenPoint(const GameObject& go, Vec2& screen) const {
    if (!isRootCanvas() || !Below(go, gameObject()) || !go.activeInHierarchy()) return false;
    // Lays out first so that the point reflects current positions, although the method is const.
    const_cast<Canvas*>(this)->Layout();
    Affine2D m = ChainTo(go);
    CanvasSpace space = Space(nullptr);
    Vec2 local{0, 0};
    // Aims at the middle of the rectangle; an object without one uses its origin.
    if (auto* rt = go.GetComponent<RectTransform>()) local = rt->rect().Center();
    screen = space.ToScreen(m.Point(local));
    return true;
}

bool Canvas::ScreenToLocal(const GameObject& go, Vec2 screen, Vec2& local) {
    const Canvas* canvas = nullptr;
    for (const GameObject* g = &go; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            canvas = c;
    if (!canvas) return false;
    CanvasSpace space = canvas->Space(nullptr);
    Vec2 rootPoint;
    if (space.overlay) {
        // Screen y runs down and canvas y runs up. With a root rectangle at (-540, -860) and 1720
        // high, screen point (540, 0) becomes (0, 860), the middle of the top edge.
        rootPoint = {screen.x + space.rootRect.x, space.rootRect.y + space.rootRect.h - screen.y};
    } else {
        // Where the ray through the screen point meets the canvas plane (z = 0 in canvas space).
        Affine3D toCanvas = space.canvasToWorld.Inverse();
        // Two depths along the same screen point give two points on its ray.
        Vec3 a = toCanvas.Point(space.view.Unproject(screen, 1)),
             b = toCanvas.Point(space.view.Unproject(screen, 2));
        // A ray parallel to the canvas has no single meeting point, and the division below would
        // be by nearly zero.
        if (std::abs(a.z - b.z) < 1e-9f) return false;
        // Solves for z = 0 on the line through a and b: a.z = 2 and b.z = 1 give t = 2, and 2 + (1
        // - 2) * 2 = 0.
        float t = a.z / (a.z - b.z);
        rootPoint = (a + (b - a) * t).xy();
    }
    local = canvas->ChainTo(go).Inverse().Point(rootPoint);
    return true;
}

void Canvas::Inspect(Inspector& in) const {
    in.Enum("renderMode", screenSpace() ? "ScreenSpaceOverlay" : "WorldSpace");
    in.Field("sortingOrder", sortingOrder);
    if (!screenSpace()) in.Field("sortingLayerName", sortingLayerName);
}

}  // namespace eng
