// Keeps the view from changing while something is shown or loaded.
#pragma once

#include <string>

namespace lorvane::contracts {

struct PauseToken {
  // Counted from 1.
  int Id = 0;

  bool IsValid() const { return Id != 0; }
  bool operator==(const PauseToken&) const = default;
};

class INavigationPause {
 public:
  virtual ~INavigationPause() = default;

  virtual PauseToken Pause(std::string reason) = 0;
  // False when the token was not holding a pause.
  virtual bool TryToResume(PauseToken token) = 0;
};

}  // namespace lorvane::contracts
