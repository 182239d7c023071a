// The verdicts on a traced word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lorvane::data {

// No found word ever carries Last: see FoundWordData::IsLast.
enum class ValidationStatus : std::int32_t { Valid, Invalid, Bonus, DuplicateValid, DuplicateBonus, Last };

inline constexpr std::array JudgedStatuses{ValidationStatus::Valid, ValidationStatus::Invalid,
                                           ValidationStatus::Bonus, ValidationStatus::DuplicateValid,
                                           ValidationStatus::DuplicateBonus};

bool IsNewFoundWord(ValidationStatus status);
// The name of the animation trigger that shows a verdict. Throws std::out_of_range for Last.
std::string_view ToTrigger(ValidationStatus status);

// Goes round the judged statuses, to try out their animations.
class ValidationStatusCycle {
 public:
  ValidationStatus GetTest() { return JudgedStatuses[turn_++ % JudgedStatuses.size()]; }

 private:
  std::size_t turn_ = 0;
};

}  // namespace lorvane::data
