// The enumerations that cross the wire: their names for logs, and their use as sets of flags.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/type_key.h"

namespace lorvane::backend {

// An enumeration becomes a set of flags with: template <> inline constexpr bool IsFlagSet<LinkTypes> = true;
template <class E>
inline constexpr bool IsFlagSet = false;

template <class E>
  requires IsFlagSet<E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <class E>
  requires IsFlagSet<E>
constexpr E operator&(E a, E b) {
  return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

// The error codes 997 to 999 share bits with the flags: rule them out first.
template <class E>
  requires IsFlagSet<E>
constexpr bool HasFlags(E value, E flags) {
  return (value & flags) == flags;
}

namespace detail {

// The numbers that the protocol's enumerations use.
inline constexpr std::array WireNumbers{0,  1,  2,  3,  4,  5,  6,   7,   8,   9,   10,  11,  12,   13,
                                        14, 15, 16, 32, 64, 99, 128, 256, 512, 997, 998, 999, 1024, 2048};
using Signatures = std::array<const char*, WireNumbers.size()>;

// The compiler spells the value out in here, by name if it has one.
template <auto Value>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

template <class E, std::size_t... Index>
constexpr Signatures SignaturesOf(std::index_sequence<Index...>) {
  return {Signature<static_cast<E>(WireNumbers[Index])>()...};
}

std::string EnumText(int value, const Signatures& signatures, bool isFlagSet);
std::invalid_argument UnknownValue(std::string_view qualifiedType, const std::string& value);

}  // namespace detail

// The enumerator's name, the names of a set's flags, or else the number.
template <class E>
std::string EnumText(E value) {
  constexpr auto signatures = detail::SignaturesOf<E>(std::make_index_sequence<detail::WireNumbers.size()>());
  return detail::EnumText(static_cast<int>(value), signatures, IsFlagSet<E>);
}

// What to throw for a status that the caller has no rule for: "Unknown AddTeamMemberStatus: 42".
template <class E>
std::invalid_argument UnknownStatus(E status) {
  return detail::UnknownValue(QualifiedTypeName<E>(), EnumText(status));
}

}  // namespace lorvane::backend
