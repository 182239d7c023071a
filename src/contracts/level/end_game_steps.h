// What the piggy bank and the team league do on the end-of-level screen. Their buttons go in
// hud::EndGameSlots.
#pragma once

#include <optional>

#include "engine/core/observable.h"

namespace lorvane::contracts {

class IEndGamePiggyBank {
 public:
  virtual ~IEndGamePiggyBank() = default;
  // Shows on the button what the level has added, and introduces a piggy bank that has just unlocked. Fires
  // when the screen may go on.
  virtual Observable<Unit> HandlePiggyBankStatus() = 0;
};

class IEndGameLeagueButton {
 public:
  virtual ~IEndGameLeagueButton() = default;

  // Sets its look for this visit, and says whether it shows.
  virtual bool RefreshButtonState() = 0;
  // The player's points, with the level just won; nothing until they are known.
  virtual std::optional<int> Score() const = 0;
  virtual void InitializeValue(int value) = 0;
  // Starts counting the shown score up, if the league is running.
  virtual void IncrementValue(int increment) = 0;

  virtual void SetInteractable(bool interactable) = 0;
  virtual Observable<Unit> OnClickAsObservable() const = 0;
  virtual bool HasLeagueInfo() const = 0;
  // False if the move is refused.
  virtual bool TryToGoToLeague() = 0;
};

}  // namespace lorvane::contracts
