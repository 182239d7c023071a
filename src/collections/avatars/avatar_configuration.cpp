/*
 * Reads the avatar list from JSON and answers questions about it: the pieces an avatar needs, its
 * draw weight, its theme's text entry and a player's default picture. Read fills the Avatars
 * vector, which the lookups then search or copy from. Rules that depend only on the category or
 * the order in a theme sit in Avatar's own methods.
 */
#include "collections/avatars/avatar_configuration.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace lorvane::collections {
namespace {

constexpr int PiecesOfSpecial = 3;
// By order in the theme.
constexpr std::array SpecialWeights{50, 35, 10};
constexpr int RarestWeight = 5;

Avatar ReadAvatar(const JsonReader& entry) {
  using enum AvatarCategory;
  return {.Category = entry["Category"].OneOf<AvatarCategory>(
              {{"Default", Default}, {"Special", Special}, {"Trophy", Trophy}}),
          .Image = entry.Get<std::string>("Image"),
          .Theme = entry.Get<int>("Theme"),
          .OrderInTheme = entry.Get<int>("OrderInTheme")};
}

}  // namespace

int Avatar::CountToUnlock() const {
  switch (Category) {
    case AvatarCategory::Default: return 0;
    case AvatarCategory::Special: return PiecesOfSpecial;
    case AvatarCategory::Trophy: return 1;
    case AvatarCategory::None: break;
  }
  throw std::out_of_range("An avatar of no category cannot be unlocked");
}

int Avatar::DrawProbability() const {
  if (Category == AvatarCategory::Trophy) return 1;
  if (Category != AvatarCategory::Special)
    throw std::out_of_range("Only special and trophy avatars are drawn");
  const auto order = static_cast<std::size_t>(OrderInTheme);
  // Order 0 weighs 50, order 2 weighs 10, and from order 3 on the weight is 5. A negative order
  // becomes a huge index in the cast, so it weighs 5 too.
  return order < SpecialWeights.size() ? SpecialWeights[order] : RarestWeight;
}

std::optional<std::string> ThemeEntry(AvatarCategory category, int theme) {
  if (category != AvatarCategory::Special && category != AvatarCategory::Trophy) return std::nullopt;
  return fmt::format("Avatar/Theme/{}/{}", category == AvatarCategory::Special ? "Special" : "Trophy", theme);
}

AvatarConfiguration AvatarConfiguration::Read(const JsonReader& config) {
  return {config["Avatars"].List(ReadAvatar)};
}

// Searches from the back, so the later of two equal ids is found first. The pointer leads into
// Avatars and must not be kept beyond a change to that vector.
const Avatar* AvatarConfiguration::Get(std::string_view profilePictureId) const {
  const auto found = std::ranges::find(Avatars.rbegin(), Avatars.rend(), profilePictureId, &Avatar::Id);
  return profilePictureId.empty() || found == Avatars.rend() ? nullptr : &*found;
}

std::vector<Avatar> AvatarConfiguration::OfCategory(AvatarCategory category) const {
  std::vector<Avatar> avatars;
  std::ranges::copy_if(Avatars, std::back_inserter(avatars),
                       [=](const Avatar& avatar) { return avatar.Category == category; });
  return avatars;
}

Avatar AvatarConfiguration::GetDefaultAvatar(int userNumber) const {
  const std::vector<Avatar> free = OfCategory(AvatarCategory::Default);
  // Widened to 64 bits before the addition, so that the largest int does not overflow.
  const std::int64_t seed = std::int64_t{userNumber} + 1;
  if (free.empty()) {
    log::Error("Cannot find a default Avatar {}, 0", seed);
    return {};
  }
  // Counts from the end: with 4 free avatars, number 0 gives seed 1 and the last but one, and
  // number 3 gives remainder 0 and the last. A negative remainder is raised to 0.
  return free.rbegin()[std::max<std::int64_t>(seed % std::ssize(free), 0)];
}

}  // namespace lorvane::collections
