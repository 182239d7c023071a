// How other screens lead the player onto the board.
#pragma once

namespace lorvane::contracts {

class IGameEntry {
 public:
  virtual ~IGameEntry() = default;

  virtual void GoFromHome(bool forceHighestLevel) = 0;
  // Does nothing unless navigation would accept the move now.
  virtual void GoFromEventPopup() = 0;
  // The same, for the daily puzzle of the day that the calendar has selected.
  virtual void GoFromCalendar() = 0;
};

}  // namespace lorvane::contracts
