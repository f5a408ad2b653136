#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

/// Holds one reference to a counted object, or nothing. Raw pointers and references only borrow.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  /// Adds a reference of its own.
  Ref(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }

  /// Takes over a reference that has been counted already.
  static Ref Adopt(T* object) {
    Ref ref;
    ref.object_ = object;
    return ref;
  }

  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(other.Detach()) {}

  template <typename U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(Ref<U> other)
      : object_(other.Detach()) {}

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  ~Ref() {
    if (object_) object_->Release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const Ref&) const = default;

  /// Gives the reference up without releasing it.
  [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

 private:
  T* object_ = nullptr;
};

template <typename T, typename... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

/// The process-wide instance of a service, made on first use. It is never destroyed, so the
/// worker and timer threads may use it while the process exits.
template <typename T>
Ref<T> Singleton() {
  static T* const instance = new T;
  return instance;
}
