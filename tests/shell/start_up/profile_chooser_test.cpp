/*
 * Checks the choice between a cloud profile and the device's. Each case fills two fresh profiles,
 * the device's with the default progress and the cloud's with a variation of it, and asks which is
 * preferred.
 */
#include "shell/start_up/profile_chooser.h"

#include <gtest/gtest.h>

#include "support/data/test_profile.h"

namespace lorvane::shell {
namespace {

// The defaults are the device's progress, so a case lists just the fields in which the cloud
// differs.
struct Progress {
  const char* UserId = "ann";
  int SaveCount = 10;
  int MainLevel = 20;
  int ExpertLevel = 0;
  int LastDailyDay = 15;
};

void Apply(const Progress& progress, data::UserData& profile) {
  profile.SetUserId(progress.UserId);
  profile.SetSaveCount(progress.SaveCount);
  profile.UnlockMainLevel(progress.MainLevel);
  profile.UnlockExpertLevel(progress.ExpertLevel);
  profile.SetDailyPuzzleLastCompletedPuzzleDate(DateTime(2026, 1, progress.LastDailyDay));
}

TEST(ProfileChoice, TheCloudWinsIfItIsAnotherPlayersOrAheadInAnyRespect) {
  const struct {
    const char* What;
    Progress Cloud;
    bool CloudWins;
  } cases[] = {
      {"equal", {}, false},
      {"behind in everything", {.SaveCount = 9, .MainLevel = 19, .LastDailyDay = 14}, false},
      {"another player's", {.UserId = "bob", .SaveCount = 1, .MainLevel = 1}, true},
      {"saved more often", {.SaveCount = 11, .MainLevel = 19}, true},
      {"a higher level", {.SaveCount = 9, .MainLevel = 21, .LastDailyDay = 14}, true},
      {"a higher expert level", {.ExpertLevel = 21}, true},
      {"a later daily puzzle", {.SaveCount = 9, .MainLevel = 19, .LastDailyDay = 16}, true},
  };
  for (const auto& [what, progress, cloudWins] : cases) {
    TestProfile cloud;
    TestProfile device;
    Apply(progress, *cloud);
    Apply({}, *device);
    EXPECT_EQ(IsCloudProfilePreferred(*cloud, *device), cloudWins) << what;
  }
}

}  // namespace
}  // namespace lorvane::shell
