// The steps that follow one another once the end-of-level screen has come in.
#pragma once

#include <memory>

#include "contracts/currency/update_reason.h"
#include "engine/core/inject.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "modes/end_of_level/end_game_visit.h"

namespace lorvane::contracts {
class IActualEvent;
class IEndGameLeagueButton;
class IEndGamePiggyBank;
class IWateringCanProcessInUse;
}  // namespace lorvane::contracts

namespace lorvane::navigation {
class IPopupFlowManager;
}

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::engagement {
class RateApplicationPopupFlowEntity;
}

namespace lorvane::modes {

class ChapterUnlockPopupFlowEntity;
class DailyPuzzleController;
class ExpertModeUnlockedPopupFlowEntity;
struct EndGameViewExposer;

// Works one step at a time: Perform runs the step it is given and returns the one that follows, so
// the caller holds the current step and decides when to go on. Begin has to come before the first
// Perform of a visit, because it hands over the visit and the lifetime that the steps work with.
class EndGameOutro final : public Injectable {
 public:
  // The visit is shared with the view, which reads the exit from it.
  void Begin(std::shared_ptr<EndGameVisit> visit, CancellationToken lifetime);
  // Gives the step that comes next.
  Task<OutroStep> Perform(OutroStep step);

 private:
  // A method that returns an OutroStep names its own successor, while one that returns a plain
  // Task leaves that choice to whoever awaits it.
  Task<OutroStep> GiveWateringCans();
  Task<OutroStep> GiveCoins();
  Task<> PlayVideo();
  Task<OutroStep> PutRewardAway();
  contracts::UpdateReason RewardReason() const;

  Task<> ExplainExpertMode();
  Task<OutroStep> ChooseExit();
  Observable<Unit> Countdown() const;
  Task<> AskForRating();
  Task<> IntroduceDailyPuzzle();
  Task<> PlayOut();

  void ShowHeader(contracts::HeaderButtonEnum extraButton) const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<EndGameViewExposer> view_{*this};
  Inject<contracts::IActualEvent> events_{*this};
  Inject<contracts::IWateringCanProcessInUse> wateringCanProcess_{*this};
  Inject<navigation::IPopupFlowManager> popups_{*this};
  Inject<ExpertModeUnlockedPopupFlowEntity> expertModePopup_{*this};
  Inject<ChapterUnlockPopupFlowEntity> chapterUnlockPopup_{*this};
  Inject<DailyPuzzleController> dailyPuzzle_{*this};
  Inject<engagement::RateApplicationPopupFlowEntity> ratePopup_{*this};
  Inject<contracts::IEndGamePiggyBank> piggyBank_{*this};
  Inject<contracts::IEndGameLeagueButton> league_{*this};

  // The view entity makes a new visit on each GoTo and reads Exit from it when leaving, so the
  // chosen exit must be written to this shared object and not to a copy.
  std::shared_ptr<EndGameVisit> visit_;
  CancellationToken lifetime_;
};

}  // namespace lorvane::modes
