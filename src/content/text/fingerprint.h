// A hash that, unlike std::hash, is the same in every build.
#pragma once

#include <cstdint>
#include <string_view>

namespace lorvane::content {

// 64-bit FNV-1a.
constexpr std::uint64_t Fingerprint(std::string_view bytes) {
  constexpr std::uint64_t OffsetBasis = 0xcbf29ce484222325;
  constexpr std::uint64_t Prime = 0x100000001b3;
  std::uint64_t hash = OffsetBasis;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * Prime;
  return hash;
}

}  // namespace lorvane::content
