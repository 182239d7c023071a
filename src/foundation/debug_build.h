// Whether this is a developer's build.
#pragma once

namespace lorvane::inline foundation {

#ifdef NDEBUG
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

}  // namespace lorvane::inline foundation
