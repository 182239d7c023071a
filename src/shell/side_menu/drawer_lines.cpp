/*
 * Formats both lines from plain values, with no access to services or widgets.
 */
#include "shell/side_menu/drawer_lines.h"

namespace lorvane::shell {
namespace {

// Build machines write their numbers with quotes or without.
std::string TextOf(const Json& value) { return value.Or(value.Dump()); }

}  // namespace

LocalizedString BuildAuthenticatedStatusString(const platform::CloudUser& user) {
  for (const auto& [provider, name] : user.ProviderData) {
    // Entries with no name or with the cloud's own id are skipped; the first other one wins.
    if (provider.empty() || provider == user.ProviderId) continue;
    return Text("Menu/SignedIn", provider, name.empty() ? user.DisplayName : name);
  }
  return Text("Menu/SignedIn", user.ProviderId, user.DisplayName);
}

// Version 1.4.0 with target "android" and number 87 gives "v1.4.0-android#87" in a debug build,
// and "v1.4.0#87" otherwise.
std::string BuildVersionString(std::string_view version, const Json& manifest, bool isDebugBuild) {
  std::string text = "v" + std::string(version);
  if (isDebugBuild && manifest.Contains("cloudBuildTargetName")) {
    text += '-' + TextOf(manifest["cloudBuildTargetName"]);
  }
  if (manifest.Contains("buildNumber")) text += '#' + TextOf(manifest["buildNumber"]);
  return text;
}

}  // namespace lorvane::shell
