// SPDX-License-Identifier: GPL-3.0-or-later
// Reference-counted base of every engine object, and the owning pointer Ref<T>.
//
// Light objects (nodes, actions, listeners) share heavy ones (textures, frames)
// by counting references. A node removed from its parent is not destroyed at
// once: the director keeps it until the end of the frame, so a callback may
// safely remove the very node that is running it.
#pragma once

#include <cassert>
#include <cstddef>
#include <utility>

namespace platform {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  void retain() { ++refs_; }
  void release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
  }
  int referenceCount() const { return refs_; }

 private:
  int refs_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
  ~Ref() {
    if (p_) p_->release();
  }
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  // A held object converts to its raw pointer; a temporary Ref does not, since
  // the object may die with it at the end of the statement
  // (`Node* n = Node::create();` would point at a freed node). Keep the Ref.
  operator T*() const& { return p_; }
  operator T*() const&& = delete;
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

// Keeps an object alive until the end of the current frame (or the next
// drainReleasePool), so that removing a node from inside its own callback is safe.
void releaseLater(Object* object);
// Releases everything kept by releaseLater. The director calls it after each frame.
void drainReleasePool();

// Makes a new object owned by the returned Ref.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace platform
