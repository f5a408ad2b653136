#pragma once

#include <cstdint>

#include "engine/scene/ref.h"

/// A chip amount boxed as an engine object, so that it can ride along with the steps of an action,
/// such as the amount that a pot has paid out. UI thread only.
class __Longlong : public engine::Ref {
 public:
  /// Autoreleased, like every object that `engine::create` makes.
  static __Longlong* create(int64_t value) { return engine::create<__Longlong>(value); }
  /// A new object with the same value, autoreleased.
  __Longlong* clone() const { return create(value_); }

  explicit __Longlong(int64_t value) : value_(value) {}
  int64_t getValue() const { return value_; }

 private:
  int64_t value_ = 0;
};
