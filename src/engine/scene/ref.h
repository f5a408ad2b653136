#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of the engine's reference-counted objects. UI thread only.
///
/// `create<T>()` returns an object that the release pool holds until the end of the frame. It lives
/// longer only when something else holds it: a parent node, a running action's node or a `RefPtr`.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  /// The second step of construction, where virtual calls work. False makes `create` give null.
  virtual bool init() { return true; }

  void retain() { ++references_; }
  void release();
  /// Hands one of the caller's references to the release pool.
  void autorelease();
  int referenceCount() const { return references_; }

 protected:
  Ref() = default;
  virtual ~Ref() = default;

 private:
  int references_ = 1;
};

/// Drops the pool's references. The director does this in every frame.
void drainReleasePool();

/// Makes a T and hands it to the release pool; null when its `init` fails. The arguments go to a
/// public `init` that takes them, or else to the constructor, after which `init()` runs.
template <class T, class... Args>
T* create(Args&&... args) {
  T* object = nullptr;
  bool ready = false;
  if constexpr (sizeof...(Args) > 0 && requires { object->init(std::forward<Args>(args)...); }) {
    object = new T();
    ready = object->init(std::forward<Args>(args)...);
  } else {
    object = new T(std::forward<Args>(args)...);
    ready = static_cast<Ref*>(object)->init();
  }
  object->autorelease();
  return ready ? object : nullptr;
}

/// Holds one reference to a `Ref`, and converts to and from the plain pointer.
/// T may be incomplete where a RefPtr is only declared or destroyed.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object), counted_(object) {
    if (counted_) counted_->retain();
  }
  RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) {
    if (counted_) counted_->retain();
  }
  RefPtr(RefPtr&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)),
        counted_(std::exchange(other.counted_, nullptr)) {}
  ~RefPtr() {
    if (counted_) counted_->release();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }

 private:
  T* object_ = nullptr;
  Ref* counted_ = nullptr;
};

}  // namespace engine
