// Weak handles: a Ref<T> reads empty once the object or component it names has been destroyed.
#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace eng {

// Shared between an object and every handle to it; the object clears it when it dies.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit on purpose, handles are made from raw pointers everywhere
        if (p && p->IsAlive()) {
            life_ = p->Life();
            ptr_ = p;
        }
    }
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

private:
    std::shared_ptr<LifeToken> life_;
    T* ptr_ = nullptr;
};

}  // namespace eng
