/*
 * Tells new finds from the other verdicts, and names the animation trigger for those that have
 * one.
 */
#include "data/level/validation_status.h"

#include <stdexcept>

namespace lorvane::data {

bool IsNewFoundWord(ValidationStatus status) {
  using enum ValidationStatus;
  return status == Valid || status == Bonus || status == Last;
}

std::string_view ToTrigger(ValidationStatus status) {
  switch (status) {
    case ValidationStatus::Valid: return "Valid";
    case ValidationStatus::Invalid: return "Invalid";
    case ValidationStatus::Bonus: return "Bonus";
    case ValidationStatus::DuplicateValid: return "DuplicateValid";
    case ValidationStatus::DuplicateBonus: return "DuplicateBonus";
    // Leaves the switch for the throw, where a number outside the enum ends as well.
    case ValidationStatus::Last: break;
  }
  throw std::out_of_range("status");
}

}  // namespace lorvane::data
