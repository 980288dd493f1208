#pragma once
#include <memory>

namespace platform {

// Every engine object owns a token; handles share it and read as missing once
// the object is gone, so a kept reference never dangles.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->alive = false; }

  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  void markDead() { token_->alive = false; }
  bool alive() const { return token_->alive; }

 private:
  std::shared_ptr<LifeToken> token_;
};

// A weak handle to a GameObject or Component.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), token_(p ? p->lifeToken() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace platform
