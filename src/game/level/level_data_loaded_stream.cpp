/*
 * Joins a puzzle, a corpus and a save into one level, which then passes through fixed stages:
 * clovers, board, current level, listeners. Each stage relies on those before it, so the board is
 * shown with its clovers already drawn.
 */
#include "game/level/level_data_loaded_stream.h"

#include "data/profile/user_data.h"
#include "game/board/board_view.h"
#include "game/level/current_level.h"
#include "hud/common_injectables.h"
#include "hud/events/word_game_event_user_data.h"

namespace lorvane::game {
namespace {

int IncentivesPerLevel(contracts::WordGameEventType type, const IRemoteConfig& config) {
  switch (type) {
    case contracts::WordGameEventType::Collection:
      return config.GetInt("collection_incentive_count_per_level");
    case contracts::WordGameEventType::Leaderboard:
      return config.GetInt("leaderboard_incentive_count_per_level");
    // Other events put no incentives on the board.
    default: return 0;
  }
}

}  // namespace

void LevelDataLoadedStream::SetLevel(std::shared_ptr<const data::ICorpus> corpus, data::Puzzle puzzle,
                                     data::GameSave gameSave) {
  // Must come before the next line, which moves the puzzle away while this one still reads its
  // data.
  data::GameSave save = data::ResumeOrRestart(std::move(gameSave), puzzle.Data);
  const data::LevelData level(std::move(puzzle), std::move(corpus), std::move(save), *random_);
  DrawClovers(level, common_->Config());
  if (IsDaily(level)) common_->UserData->SetDailyPuzzleLastPlayedPuzzleIndex(level.OverallIndex());

  board_->Show(level);
  // Set after the board is shown and before OnNext, so a listener that reads the current level
  // finds the one being announced.
  current_->Value = level;
  OnNext(level);
}

void LevelDataLoadedStream::DrawClovers(const data::LevelData& level, const IRemoteConfig& config) {
  const auto event = eventRecord_->GetRegisteredEvent();
  if (IsDaily(level) || !event || !level.CanHaveClover()) return;
  // Incentives already taken are subtracted: with 10 per level and 4 taken, 6 are asked for.
  level.AddIncentives(
      IncentivesPerLevel(event->Type, config) - common_->UserData->IncentiveTookInHighestLevel(), *random_);
}

}  // namespace lorvane::game
