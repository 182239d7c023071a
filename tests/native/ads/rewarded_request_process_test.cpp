/*
 * Follows a request for a rewarded video from the moment it is asked for to its one answer.
 * Depending on the placement, the process answers straight after the video or first opens a popup
 * that pays the coins. The recorder in answers sees only whether the process completed, so
 * payments are checked separately through the transactions. Blocked input is watched too, since
 * each way out of the process has to release it.
 */
#include "native/ads/rewarded/rewarded_request_process.h"

#include <gmock/gmock.h>

#include "native/ads/rewarded/rewarded_completed_popup.h"
#include "support/engine/recorder.h"
#include "support/hud/hud_test.h"

namespace lorvane::native {
namespace {

using contracts::UpdateReason;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum contracts::RewardedVideoPlacement;

class RewardedProcessTest : public hud::HudTest {
 protected:
  void Install(Container& container) override { AdInstaller(container); }
  void SetUp() override {
    StartAtHome();
    // The stream is resolved from the container, so the recorder can be made only after the start;
    // hence the optional.
    answers.emplace(Get<contracts::IRewardedProcessCompletedStream>().Select(
        &contracts::RewardedProcessCompletedData::Completed));
  }

  void Ask(contracts::RewardedVideoPlacement placement) {
    Get<contracts::IRewardedVideoRequestedStream>().RewardedVideoRequested(
        {placement, contracts::Reward::Coins(30)});
  }

  std::optional<Recorder<bool>> answers;
};

TEST_F(RewardedProcessTest, ScreensThatPayForThemselvesAreAnsweredWithNoPopup) {
  // For these placements the answer comes at once and no coins are added, because the screen that
  // asked gives its own reward. The deprecated one logs an error but is still answered, so its
  // caller is not left waiting.
  for (const auto placement :
       {DailyBonus, DailyPuzzleReplay, DailyPuzzleRetry, Leaderboard, Team, DailyPuzzleChestOpening,
        Collection, CollectionFromGameboard, RewardedHintDeprecated}) {
    Ask(placement);
    EXPECT_THAT(answers->Take(), ElementsAre(true)) << NameOf(placement);
    EXPECT_FALSE(IsBlocked());
  }
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(testing::HasSubstr("RewardedHintDeprecated")));
  EXPECT_THAT(Transactions, IsEmpty());
}

TEST_F(RewardedProcessTest, ThePopupPaysAndThenAnswers) {
  for (const auto placement : {CloseShop, ChapterEnd, BonusWordsDoubleReward, DoubleReward}) {
    Ask(placement);
    Settle();
    EXPECT_THAT(TextOf("amount"), testing::StartsWith("+30"));
    // The answer must wait for the button, so whoever asked does not carry on beneath an open
    // popup.
    EXPECT_THAT(answers->Values, IsEmpty());
    Choose("continue");
    EXPECT_THAT(answers->Take(), ElementsAre(true));
  }
  // Transactions follow the order of the placements above, so the fourth, DoubleReward, is the odd
  // one out: its 30 sits in the next field and its reason is BonusWord.
  const auto video = FieldsAre(UpdateReason::RewardedVideo, _, 30, 0, _, _);
  EXPECT_THAT(Transactions,
              ElementsAre(video, video, video, FieldsAre(UpdateReason::BonusWord, _, 0, 30, _, _)));
}

TEST_F(RewardedProcessTest, AnAdThatComesWithinHalfASecondIsShownToTheNewestRequest) {
  // With no video ready, requests wait with input blocked. The second replaces the first, so one
  // video is shown and one answer is given.
  Ads.VideoReady.SetValue(false);
  Ask(Team);
  Ask(DailyBonus);
  Advance(0.4s);
  EXPECT_TRUE(IsBlocked());
  Ads.VideoReady.SetValue(true);
  Advance(1s);
  EXPECT_THAT(Ads.Calls, ElementsAre("Rewarded DailyBonus"));
  EXPECT_THAT(answers->Values, ElementsAre(true));
}

TEST_F(RewardedProcessTest, ALoopWhoseNextVideoFailsKeepsItsCoinsAndAnswersOnce) {
  Ask(Regular);
  // The first video has already played; only the one asked for by "again" finds nothing ready.
  Ads.VideoReady.SetValue(false);
  Choose("again");
  Advance(1s);
  Settle();
  EXPECT_THAT(Popups(), ElementsAre("SimpleMessageExtreme"));
  // The answer is held until the message is dismissed.
  EXPECT_THAT(answers->Values, IsEmpty());
  Dismiss();

  EXPECT_TRUE(VideoRequests.back().FromLoop);
  // The first video's coins stay paid although the final answer is false, so false does not mean
  // that nothing was earned.
  EXPECT_THAT(Transactions, SizeIs(1));
  EXPECT_THAT(answers->Values, ElementsAre(false));
}

TEST_F(RewardedProcessTest, APopupRemovedWhileItsCoinsFlyFreesTheInput) {
  Ask(ChapterEnd);
  Settle();
  // Tap is used here so that the popup is caught while its coins are still in flight and input is
  // blocked.
  Tap(Find("continue"));
  ASSERT_TRUE(IsBlocked());
  Queue().Remove(Queue().Active().Value().Token);
  StepFrames(2);

  EXPECT_FALSE(IsBlocked());
  EXPECT_THAT(Transactions, SizeIs(1));
  // The coins were paid once, but a popup taken away from outside gives no answer, so a listener
  // cannot count on one here.
  EXPECT_THAT(answers->Values, IsEmpty());
}

}  // namespace
}  // namespace lorvane::native
