// Weak references to scene objects and components.
//
// Every GameObject and Component owns a LifeToken. A Ref<T> remembers the pointer and the
// token; once the object is destroyed (at the end of the frame in which destroy was called)
// the token is marked dead and every Ref to it reads as empty. Game code keeps Refs, never
// raw pointers, to objects it does not own, so a reference to something destroyed is a
// null check, never a crash.
#pragma once

#include <memory>

namespace tt {

struct LifeToken {
  bool alive = true;
};

// Base of everything that lives in a scene and can be referenced weakly.
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  // False once the object has been destroyed; true until then (also while a destroy is pending).
  bool isAlive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

 protected:
  void markDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  // The object, or nullptr when unset or destroyed.
  T* get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace tt
