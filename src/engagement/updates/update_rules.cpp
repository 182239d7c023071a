/*
 * Reads the required versions from text and turns version codes into a priority, without keeping
 * any state. ParseRequiredVersions sorts its pair, and GetPriority relies on a minimum that is not
 * above the target.
 */
#include "engagement/updates/update_rules.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/core/parse.h"

namespace lorvane::engagement {
namespace {

using enum UpdateType;

// Without a line feed, find gives npos and substr returns the whole text.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

std::string NameOf(UpdateType type) {
  // None is left out because Holds is true of it for any value. A value of 72, which is 8 and 64,
  // becomes "MandatoryUpdateAvailable, GoToStore".
  constexpr std::pair<UpdateType, std::string_view> Flags[] = {
      {Error, "Error"},
      {NoUpdateAvailable, "NoUpdateAvailable"},
      {MandatoryUpdateAvailable, "MandatoryUpdateAvailable"},
      {OptionalUpdateAvailable, "OptionalUpdateAvailable"},
      {DownloadComplete, "DownloadComplete"},
      {GoToStore, "GoToStore"},
      {InProgress, "InProgress"}};
  std::vector<std::string_view> names;
  for (const auto& [flag, name] : Flags) {
    if (Holds(type, flag)) names.push_back(name);
  }
  return names.empty() ? "None" : fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

std::string UpdateResponse::ToString() const {
  return fmt::format("Type: {}, ErrorCode: {}", NameOf(Type), platform::NameOf(ErrorCode));
}

std::optional<RequiredVersions> ParseRequiredVersions(std::string_view text) {
  const std::size_t lineFeed = text.find('\n');
  const std::optional<int> first = ParseInteger<int>(FirstLine(text));
  // A single line counts as a target with a minimum of 0: "110" gives 0 and 110, an optional
  // update at most. "110" followed by "100" gives 100 and 110. Lines after the second are ignored.
  const std::optional<int> second =
      lineFeed == std::string_view::npos ? 0 : ParseInteger<int>(FirstLine(text.substr(lineFeed + 1)));
  if (!first || !second) return std::nullopt;
  return RequiredVersions{std::min(*first, *second), std::max(*first, *second)};
}

UpdateType GetPriority(int currentVersion, RequiredVersions required) {
  // With 100 and 110 required, version 110 needs nothing, 105 may update and 99 must.
  if (currentVersion >= required.Target) return NoUpdateAvailable;
  return currentVersion < required.Minimum ? MandatoryUpdateAvailable : OptionalUpdateAvailable;
}

UpdateType GetPriority(int availableVersion, int currentVersion, RequiredVersions required) {
  const UpdateType priority = GetPriority(currentVersion, required);
  // A mandatory update needs only the minimum from the store. With 100 and 110 required, a store
  // version of 105 is enough for a player on 95, but not for one on 102, who is offered nothing
  // below 110.
  const int wanted = priority == MandatoryUpdateAvailable ? required.Minimum : required.Target;
  return availableVersion < wanted ? NoUpdateAvailable : priority;
}

bool IsStoreInstaller(std::string_view installerName) {
  constexpr std::array<std::string_view, 3> Installers{"com.android.vending", "com.google.android.feedback",
                                                       "com.google.android.packageinstaller"};
  return std::ranges::find(Installers, installerName) != Installers.end();
}

}  // namespace lorvane::engagement
