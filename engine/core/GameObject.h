// Scene objects: name, tag, layer, active flags, a Transform and ordered children.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Engine;
class GameObject;

// Position, rotation and scale relative to the parent; world values are derived on demand.
class Transform {
public:
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { localRotation_ = q; }
    // 2D rotation about z, degrees.
    float localAngle() const { return localRotation_.ZAngle(); }
    void SetLocalAngle(float degrees) { localRotation_ = Quat::AngleAxis(degrees, {0, 0, 1}); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    void SetLocalScale(float s) { localScale_ = {s, s, s}; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    float angle() const { return rotation().ZAngle(); }
    void SetAngle(float degrees) { SetRotation(Quat::AngleAxis(degrees, {0, 0, 1})); }
    // Scale as seen in the world (product of scales along the chain; exact without skew).
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Rotate(Vec3 axis, float degrees);  // about a local axis
    void Translate(Vec3 delta) { localPosition_ += delta; }

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

class GameObject : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // physics layer, 0-31

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Moves this object under `newParent` (nullptr: a root of the same scene set). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // A direct child by name, or a descendant by "a/b/c" path relative to this object.
    GameObject* Find(std::string_view path) const;
    // Names from the root joined by "/".
    std::string Path() const;
    bool pendingDestroy() const { return pendingDestroy_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::unique_ptr<T>(new T(std::forward<A>(args)...));
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    void PropagateActivation(bool nowActive, bool isOrigin);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    Engine* engine_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool persistent_ = false;  // roots only: survives scene loads
};

}  // namespace eng
