// The cells of the avatar grid: avatars, and the fillers that put each section on rows of its own.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "collections/avatars/avatar_configuration.h"

namespace lorvane::collections {

class IAvatarUserData;

struct AvatarModel {
  enum class State { None, Locked, Unlocked };
  enum class Type { CategoryHeader, CategoryFooter, ThemeHeader, ThemeFooter, Avatar, Empty };

  // For logs.
  std::string ToString() const;

  Type ItemType = Type::Empty;
  collections::AvatarCategory AvatarCategory = collections::AvatarCategory::None;
  int Theme = 0;
  // How many avatars of its category come before it.
  int CurrentCategoryContentCount = 0;

  // The rest is for avatars only.
  State ItemState = State::None;
  std::string Id{};
  bool IsSelected = false;
  // The pieces held.
  int LockedCount = 0;
  int CountToUnlock = 0;
};

// A header or a footer is a whole row's worth of cells. The two last footers follow the last avatar at once:
// a row is dressed as its first cell says, so they still come out as rows.
std::vector<AvatarModel> BuildAvatarModels(std::span<const Avatar> avatars, IAvatarUserData& userData,
                                           std::string_view avatarSelected, int cellsPerRow);

}  // namespace lorvane::collections
