// What winning a main or expert level leads to.
#pragma once

#include <cstdint>

namespace lorvane::data {
class LevelData;
class UserData;
}  // namespace lorvane::data

namespace lorvane::modes {

// What the screen celebrates.
enum class Completion { Level, Chapter, World };

enum class IntroType {
  Next,
  // The same, and the team gains a point.
  League,
  // The coins of a main chapter.
  ChapterUnlocked,
  // The coins of an expert chapter.
  Rewarded,
  // The first watering cans, in place of a chapter's coins.
  WateringCan,
};

inline constexpr int EndGameWateringCanReward = 5;

struct EndGamePlan {
  Completion Completed = Completion::Level;
  IntroType Intro = IntroType::Next;
  // As the player counts them, from 1.
  std::int64_t NextLevelNumber = 0;

  bool PaysCoins() const { return Intro == IntroType::ChapterUnlocked || Intro == IntroType::Rewarded; }
  bool HasReward() const { return PaysCoins() || Intro == IntroType::WateringCan; }
  bool UsesChapterCountdown() const {
    return Intro == IntroType::ChapterUnlocked || Intro == IntroType::WateringCan;
  }

  bool operator==(const EndGamePlan&) const = default;
};

// The bar moves one step, from `Start`.
struct LevelProgress {
  std::int64_t Start = 0;
  std::int64_t Max = 0;

  bool operator==(const LevelProgress&) const = default;
};

// In all of these the profile already counts the level as won. A daily puzzle is an std::out_of_range.
EndGamePlan PlanEndGame(const data::LevelData& level, const data::UserData& profile, bool scoresForLeague);
LevelProgress ProgressAfter(const data::LevelData& level, const data::UserData& profile);

bool IsExpertExplanationDue(const data::LevelData& level, const data::UserData& profile);
bool IsRatingDue(const data::LevelData& level, const data::UserData& profile);
bool IsDailyTutorialDue(const data::LevelData& level, const data::UserData& profile);

// The video's offer rises each time it is declined, and then starts again.
std::int64_t NextEndGameRewardedVideoStep(std::int64_t step, bool rewardedShown);

}  // namespace lorvane::modes
