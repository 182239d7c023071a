// The pictures that a player can show as their own, and how each is won.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::inline engine {
class JsonReader;
}

namespace lorvane::collections {

// Default avatars are free; the next two come from the tournament's chests.
enum class AvatarCategory { Default, Special, Trophy, None };

struct Avatar {
  AvatarCategory Category = AvatarCategory::Default;
  // The picture's address.
  std::string Image;
  int Theme = 0;
  int OrderInTheme = 0;

  // What the profile, the server and the screens call it.
  std::string Id() const { return Image.substr(Image.rfind('/') + 1); }
  // These two throw std::out_of_range for a category to which they do not apply.
  int CountToUnlock() const;
  int DrawProbability() const;

  bool operator==(const Avatar&) const = default;
};

// The text entry of a theme's name; none for avatars that are not won.
std::optional<std::string> ThemeEntry(AvatarCategory category, int theme);

// The count of an avatar that has all its pieces.
inline constexpr int UnlockedAvatarCount = -1;

struct AvatarReward {
  collections::Avatar Avatar;
  // The pieces held after the draw.
  int Count = 0;
  bool WasUnlocked = false;

  bool IsNew() const { return Count == 1 && !WasUnlocked; }
  bool IsUnlocked() const { return Count < 0 && !WasUnlocked; }
};

struct AvatarConfiguration {
  // By category, then by theme.
  std::vector<Avatar> Avatars;

  static AvatarConfiguration Read(const JsonReader& config);

  // Null for an unknown id. Of two with one id, the later.
  const Avatar* Get(std::string_view profilePictureId) const;
  std::vector<Avatar> OfCategory(AvatarCategory category) const;

  // For a player who has chosen none. Empty, and logged, if no avatar is free.
  Avatar GetDefaultAvatar(int userNumber) const;
  std::string GetDefaultId(int userNumber) const { return GetDefaultAvatar(userNumber).Id(); }
};

}  // namespace lorvane::collections
