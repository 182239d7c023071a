// The game's scenes, by the index that loads them.
#pragma once

namespace lorvane::shell {

inline constexpr int StartUpSceneIndex = 0;
inline constexpr int GameSceneIndex = 1;

}  // namespace lorvane::shell
