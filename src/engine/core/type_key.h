// The identity and name of a type, for which a forward declaration is enough.
#pragma once

#include <string_view>
#include <type_traits>

namespace lorvane::inline engine {

// The name with its namespaces, as the compiler spells it.
template <class T>
constexpr std::string_view QualifiedTypeName() {
  constexpr std::string_view Marker = "T = ";
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t start = signature.find(Marker) + Marker.size();
  return signature.substr(start, signature.find_first_of(";]", start) - start);
}

struct TypeInfo {
  std::string_view Name;
};

using TypeKey = const TypeInfo*;

template <class T>
inline constexpr TypeInfo TypeInfoOf{QualifiedTypeName<T>()};

template <class T>
constexpr TypeKey KeyOf() {
  return &TypeInfoOf<std::remove_cv_t<T>>;
}

}  // namespace lorvane::inline engine
