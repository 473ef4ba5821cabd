// GameObject hierarchy, activation and transform maths.
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

// ---- Transform ----

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

// The parent's rotation stands on the left because the local one applies first, inside the
// parent's frame. SetRotation and Rotate rely on the same order.
Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Scale(p->lossyScale(), localScale_) : localScale_;
}

// Scales, rotates, then offsets, and hands the result up the chain, where each ancestor does the
// same. With scale 2, no rotation and localPosition_ {5, 0, 0}, the point {1, 0, 0} becomes {7, 0,
// 0} in the parent's space.
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localRotation_.Rotate(Scale(local, localScale_)) + localPosition_;
    const Transform* par = parent();
    return par ? par->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse: the recursion strips the outermost ancestor first, then this
// level removes offset, rotation and scale in that order.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* par = parent();
    Vec3 inParent = par ? par->InverseTransformPoint(world) : world;
    Vec3 v = localRotation_.Inverse().Rotate(inParent - localPosition_);
    // A scale near zero has flattened that axis, so no inverse exists; the result is 0 there
    // instead of an infinity that SetPosition would store.
    auto safe = [](float s) { return std::abs(s) < 1e-12f ? 0.0f : 1.0f / s; };
    return {v.x * safe(localScale_.x), v.y * safe(localScale_.y), v.z * safe(localScale_.z)};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* par = parent();
    localPosition_ = par ? par->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
    const Transform* par = parent();
    localRotation_ = par ? par->rotation().Inverse() * world : world;
}

// Multiplying on the right turns about the object's own, already rotated axis; on the left it
// would turn about the parent's.
void Transform::Rotate(Vec3 axis, float degrees) {
    localRotation_ = localRotation_ * Quat::AngleAxis(degrees, axis);
}

// ---- GameObject ----

GameObject::~GameObject() {
    // Children and components die with us; their life tokens flip in their destructors.
    children_.clear();
    // The explicit clears fix the order: implicit destruction runs in reverse declaration order
    // and would drop components_ before children_.
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

// Under an inactive ancestor only the flag is stored; the callbacks come when that ancestor is
// switched on and PropagateActivation reaches this object. The flag must change before
// propagating, since the walk asks activeInHierarchy().
void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = on;
    if (parentActive) PropagateActivation(on, true);
}

void GameObject::PropagateActivation(bool nowActive, bool isOrigin) {
    // Below the toggled object, only objects whose own flag is set change state.
    if (!isOrigin && !activeSelf_) return;
    // Indexed on purpose: Awaken and CallEnable may lead to Attach, which can reallocate
    // components_ and break iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->pendingDestroy_) continue;
        if (nowActive) {
            if (!c->awoken_) engine_->Awaken(c);
            // State is read again after Awaken, which may have changed it, and enableCalled_ keeps
            // a component already enabled from being enabled twice.
            if (c->enabled_ && !c->enableCalled_ && activeInHierarchy()) engine_->CallEnable(c);
        } else if (c->enableCalled_) {
            engine_->CallDisable(c);
        }
    }
    if (!nowActive) {
        // Routines end when their owner's object is deactivated.
        for (auto& c : components_) engine_->StopAllRoutines(c.get());
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActivation(nowActive, false);
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) return;  // would make a cycle
    // World values, active state and persistence are read before Detach, while the old parent
    // chain still stands.
    Vec3 wp = transform_.position();
    Quat wr = transform_.rotation();
    Vec3 ws = transform_.lossyScale();
    bool wasActive = activeInHierarchy();
    bool persistent = engine_->IsPersistent(this);
    std::unique_ptr<GameObject> self = engine_->Detach(this);
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        persistent_ = persistent;
        engine_->RootList(persistent).push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(wp);
        transform_.SetRotation(wr);
        // Local scale is the old world scale divided by the new parent's: world 2 under a parent
        // of 4 gives 0.5. A parent axis near zero can't be divided out, so the world value is
        // stored as it is.
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
        transform_.localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    bool nowActive = activeInHierarchy();
    // Passing false for isOrigin loses nothing: if this object's own flag is off, it was inactive
    // before and after, and this line isn't reached.
    if (wasActive != nowActive) { PropagateActivation(nowActive, false); }
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->RootList(engine_->IsPersistent(this));
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : engine_->RootList(engine_->IsPersistent(this));
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    auto self = std::move(list[cur]);
    list.erase(list.begin() + cur);
    // The index counts positions after removal: moving A to 1 in [A, B, C] gives [B, A, C].
    // Clamping lets SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name == part && !ch->pendingDestroy_) {
                next = ch.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object, and that counts as not found. A trailing slash is
    // harmless: "a/" finds the same child as "a".
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

std::string GameObject::Path() const {
    std::string p = name;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name + "/" + p;
    return p;
}

// Takes ownership and links the component to its object before the engine sees it. On an inactive
// object Awaken is put off until PropagateActivation runs with nowActive set.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    engine_->Register(raw);
    if (activeInHierarchy()) {
        engine_->Awaken(raw);
        // Conditions are checked after Awaken, not before, because waking may disable the
        // component, mark it for destruction or deactivate the object.
        if (raw->enabled_ && !raw->pendingDestroy_ && activeInHierarchy()) engine_->CallEnable(raw);
    }
}

}  // namespace eng
