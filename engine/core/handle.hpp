#pragma once
#include <memory>

namespace eng {

// Every object and component owns a life token; a Ref watches it. A Ref to something that has been
// removed reads as empty: behaviours hold Refs, never raw pointers that may dangle.
struct LifeToken {
  std::shared_ptr<char> token = std::make_shared<char>(0);
  void end() { token.reset(); }
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (p) {
      ptr_ = p;
      watch_ = p->life_token().token;
    }
  }
  template <class U>
  Ref(const Ref<U>& o) : ptr_(o.get()), watch_(o.watch()) {}

  T* get() const { return watch_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  const std::weak_ptr<char>& watch() const { return watch_; }
  void reset() { ptr_ = nullptr; watch_.reset(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> watch_;
};

}  // namespace eng
