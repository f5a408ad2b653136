#pragma once

#include <cstddef>
#include <type_traits>

/// Visits the fields of a plain struct in declaration order. The struct has no base class, at most
/// twelve fields (group more into nested structs), and std::array in place of C arrays.
namespace fields {

/// Converts to any field's type; only ever used unevaluated.
struct AnyField {
  template <typename T>
  operator T() const;
};

/// The most initialisers that `T` accepts.
template <typename T, typename... Given>
constexpr size_t Count() {
  if constexpr (requires { T{Given{}..., AnyField{}}; }) {
    return Count<T, Given..., AnyField>();
  } else {
    return sizeof...(Given);
  }
}

/// Calls `visit` once, with all of the record's fields as its arguments.
template <typename T, typename Visit>
constexpr auto Apply(T& record, Visit visit) {
  constexpr size_t kCount = Count<std::remove_const_t<T>>();
  static_assert(kCount >= 1 && kCount <= 12, "a record has one to twelve fields");
  if constexpr (kCount == 1) {
    auto& [a] = record;
    return visit(a);
  } else if constexpr (kCount == 2) {
    auto& [a, b] = record;
    return visit(a, b);
  } else if constexpr (kCount == 3) {
    auto& [a, b, c] = record;
    return visit(a, b, c);
  } else if constexpr (kCount == 4) {
    auto& [a, b, c, d] = record;
    return visit(a, b, c, d);
  } else if constexpr (kCount == 5) {
    auto& [a, b, c, d, e] = record;
    return visit(a, b, c, d, e);
  } else if constexpr (kCount == 6) {
    auto& [a, b, c, d, e, f] = record;
    return visit(a, b, c, d, e, f);
  } else if constexpr (kCount == 7) {
    auto& [a, b, c, d, e, f, g] = record;
    return visit(a, b, c, d, e, f, g);
  } else if constexpr (kCount == 8) {
    auto& [a, b, c, d, e, f, g, h] = record;
    return visit(a, b, c, d, e, f, g, h);
  } else if constexpr (kCount == 9) {
    auto& [a, b, c, d, e, f, g, h, i] = record;
    return visit(a, b, c, d, e, f, g, h, i);
  } else if constexpr (kCount == 10) {
    auto& [a, b, c, d, e, f, g, h, i, j] = record;
    return visit(a, b, c, d, e, f, g, h, i, j);
  } else if constexpr (kCount == 11) {
    auto& [a, b, c, d, e, f, g, h, i, j, k] = record;
    return visit(a, b, c, d, e, f, g, h, i, j, k);
  } else {
    auto& [a, b, c, d, e, f, g, h, i, j, k, l] = record;
    return visit(a, b, c, d, e, f, g, h, i, j, k, l);
  }
}

}  // namespace fields
