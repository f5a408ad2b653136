#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/guid.h"
#include "core/ref.h"

/// The root of every counted object. Hold one with `Ref`, and reach its other sides with `Query`.
/// Interfaces derive from it virtually. Counts are atomic, so objects may pass between threads.
class IUnknownEx {
 public:
  /// Both give the new count.
  virtual int32_t AddRef() = 0;
  virtual int32_t Release() = 0;
  /// Stores the side of the object with that id and adds a reference; else false, and no change.
  virtual bool QueryInterface(const GUID& id, void** out) = 0;

 protected:
  virtual ~IUnknownEx() = default;

  /// Answers a query for `T` with `side`.
  template <typename T>
  static bool Offer(T* side, const GUID& id, void** out) {
    if (!InlineIsEqualGUID(id, kGuidOf<T>)) return false;
    side->AddRef();
    *out = side;
    return true;
  }
};

/// A counted object: born with one reference, destroyed with its last.
class CUnknownEx : public virtual IUnknownEx {
 public:
  using Queryable = CUnknownEx;

  CUnknownEx() = default;
  CUnknownEx(const CUnknownEx&) = delete;
  CUnknownEx& operator=(const CUnknownEx&) = delete;

  int32_t AddRef() override;
  int32_t Release() override;
  bool QueryInterface(const GUID& id, void** out) override;

 protected:
  /// Runs when the count reaches 0.
  virtual void OnLastRelease();

 private:
  std::atomic<int32_t> references_ = 1;
};

/// Derives `Self` from its bases and answers queries for it and for each of them:
///
///     class CHub : public Implements<CHub, CUnknownEx, IEventEx> { ... };
///
/// A class that nobody queries for derives from its base directly.
template <typename Self, typename Base, typename... Others>
class Implements : public Base, public Others... {
 public:
  using Queryable = Self;
  using Base::Base;

  bool QueryInterface(const GUID& id, void** out) override {
    return IUnknownEx::Offer(static_cast<Self*>(this), id, out) || Ask<Base>(id, out) ||
           (Ask<Others>(id, out) || ...);
  }

 private:
  template <typename Side>
  bool Ask(const GUID& id, void** out) {
    if constexpr (requires { typename Side::Queryable; }) {
      return Side::QueryInterface(id, out);
    } else {
      return IUnknownEx::Offer<Side>(this, id, out);
    }
  }
};

/// The object as a `T`; null when it is none, or when there is no object.
template <typename T>
Ref<T> TryQuery(IUnknownEx* object) {
  if constexpr (requires { typename T::Queryable; }) {
    static_assert(std::is_same_v<typename T::Queryable, T>, "derive T through Implements<T, ...>");
  }
  void* side = nullptr;
  if (!object || !object->QueryInterface(kGuidOf<T>, &side)) return nullptr;
  return Ref<T>::Adopt(static_cast<T*>(side));
}

void LogFailedQuery(std::string_view typeName);

/// As `TryQuery`, for an object that ought to be a `T`: one that is not is logged.
template <typename T>
Ref<T> Query(IUnknownEx* object) {
  Ref<T> side = TryQuery<T>(object);
  if (object && !side) LogFailedQuery(TypeName<T>());
  return side;
}

template <typename T, typename U>
Ref<T> Query(const Ref<U>& object) {
  return Query<T>(object.get());
}
