/*
 * Checks two lines of the drawer, built from plain values: who is signed in, and which version is
 * running.
 */
#include "shell/side_menu/drawer_lines.h"

#include <gtest/gtest.h>

namespace lorvane::shell {
namespace {

TEST(DrawerLines, TheAccountIsNamedByTheFirstOtherProvider) {
  const auto line = [](std::vector<platform::CloudProviderInfo> linked) {
    return BuildAuthenticatedStatusString({"id", "cloud", "Ana", std::move(linked)});
  };
  EXPECT_EQ(line({}), Text("Menu/SignedIn", "cloud", "Ana"));
  // "cloud" is passed over as the account's own provider and the next for its empty id, which
  // leaves "apple" ahead of "google".
  EXPECT_EQ(line({{"cloud", "A"}, {"", "B"}, {"apple", "C"}, {"google", "D"}}),
            Text("Menu/SignedIn", "apple", "C"));
  // A provider without a name for the player still names the account, with the account's own
  // "Ana".
  EXPECT_EQ(line({{"apple", ""}}), Text("Menu/SignedIn", "apple", "Ana"));
}

TEST(DrawerLines, OnlyADebugBuildNamesItsTarget) {
  const Json manifest = Json::Parse(R"({"cloudBuildTargetName": "nightly", "buildNumber": 42})");
  EXPECT_EQ(BuildVersionString("1.2", {}, true), "v1.2");
  EXPECT_EQ(BuildVersionString("1.2", manifest, false), "v1.2#42");
  EXPECT_EQ(BuildVersionString("1.2", manifest, true), "v1.2-nightly#42");
}

}  // namespace
}  // namespace lorvane::shell
