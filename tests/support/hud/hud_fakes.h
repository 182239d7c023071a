// Stand-ins for what the header and CommonInjectables need of the features above them.
#pragma once

#include <string>
#include <vector>

#include "contracts/ads/ad_service.h"
#include "contracts/level/level_streams.h"
#include "contracts/navigation/to_game_stream.h"
#include "contracts/tournament/leaderboard_state.h"

namespace lorvane::hud {

// Shows nothing, and notes what it was asked for.
class FakeAdService final : public contracts::IAdService {
 public:
  // The banner calls are noted under their full names, the others under shortened ones:
  // ShowPostHomeInterstitial is "PostHome". Tests have to compare with the short form.
  void ShowBanner() override { Calls.emplace_back("ShowBanner"); }
  void HideBanner() override { Calls.emplace_back("HideBanner"); }
  void ShowPostHomeInterstitial() override { Calls.emplace_back("PostHome"); }
  void ShowPostGameInterstitial() override { Calls.emplace_back("PostGame"); }
  void ShowPlayDailyInterstitial() override { Calls.emplace_back("PlayDaily"); }
  void ShowPostDailyPuzzleInterstitial() override { Calls.emplace_back("PostDailyPuzzle"); }
  // The answer is the flag alone, whoever the player is. The question is not noted in Calls, and
  // showing the interstitial does not reset the flag.
  bool CanShowCoffeeBreakInterstitial(const data::UserData&) override { return CoffeeBreakDue; }
  void ShowCoffeeBreakInterstitial() override { Calls.emplace_back("CoffeeBreak"); }
  void DiscardNextInterstitial() override { Calls.emplace_back("DiscardNext"); }
  void DiscardNextResumeInterstitial() override { Calls.emplace_back("DiscardNextResume"); }
  ReadOnlyReactiveProperty<bool> RewardedReady() const override { return VideoReady; }
  // Answers with a completed video that carries the same placement and reward. VideoReady is not
  // looked at, so the answer is the same when it is false. A placement of "hint" is noted as
  // "Rewarded hint".
  Observable<contracts::ShowRewardedResponse> ShowRewarded(const std::string& placement,
                                                           const contracts::Reward& reward) override {
    Calls.push_back("Rewarded " + placement);
    return Observable<contracts::ShowRewardedResponse>::Return(
        {.RewardedInfo = {placement, reward}, .Completed = true});
  }

  ReactiveProperty<bool> VideoReady{true};
  bool CoffeeBreakDue = false;
  // In the order of the calls, and kept until the test clears it.
  std::vector<std::string> Calls;
};

// Both values are empty until the test fills them, which stands for a player with no known
// tournament or place.
class FakeTournament final : public contracts::ILeaderboardStatus {
 public:
  ReadOnlyReactiveProperty<std::optional<contracts::LeaderboardInfo>> Info() const override { return Known; }
  ReadOnlyReactiveProperty<std::optional<contracts::LeaderboardPosition>> Position() const override {
    return Place;
  }

  ReactiveProperty<std::optional<contracts::LeaderboardInfo>> Known;
  ReactiveProperty<std::optional<contracts::LeaderboardPosition>> Place;
};

class FakeLevelDataLoadedStream final : public contracts::ILevelDataLoadedStream {
 public:
  // Makes levels_ the stream behind the interface, so that what OnNext is given reaches those who
  // subscribed through ILevelDataLoadedStream.
  FakeLevelDataLoadedStream() { Expose(levels_.Untyped()); }
  // Late subscribers get the last one, as in the game.
  void OnNext(const data::LevelData& level) { levels_.OnNext(level); }

 private:
  // It has to be a replaying subject, as a plain one would send nothing to a subscriber that comes
  // after the level.
  ReplaySubject<data::LevelData> levels_;
};

// SubjectStream supplies the whole behavior; the class only fixes which interface it is bound as.
class FakeFoundWordStream final : public SubjectStream<contracts::IFoundWordStream> {};

class FakeToGameStream final : public SubjectStream<contracts::IToGameStream> {};

}  // namespace lorvane::hud
