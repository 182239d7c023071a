// What analytics asks of the popup that calls for an update.
#pragma once

namespace lorvane::contracts {

class IUpdatePrompt {
 public:
  virtual ~IUpdatePrompt() = default;
  virtual bool IsMandatoryUpdate() const = 0;
};

}  // namespace lorvane::contracts
