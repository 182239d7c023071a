// The header's buttons, as views choose them.
#pragma once

#include <cstdint>

namespace lorvane::contracts {

// One button, or a set of them joined with `|`.
enum class HeaderButtonEnum : std::int32_t {
  None = 0,
  Settings = 1,
  Close = 2,
  // Has no button in the header.
  Badges = 4,
  Dictionary = 8,
  Help = 16,
  CoinsWallet = 32,
  EventWallet = 64,
  EventNotifications = 128,
};

constexpr HeaderButtonEnum operator|(HeaderButtonEnum left, HeaderButtonEnum right) {
  return static_cast<HeaderButtonEnum>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

constexpr bool Holds(HeaderButtonEnum set, HeaderButtonEnum button) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(button)) != 0;
}

class IHeaderButtons {
 public:
  virtual ~IHeaderButtons() = default;

  // Holds until the next call, which comes at the latest when another view is entered.
  virtual void EnableHeaderButtons(HeaderButtonEnum visible, HeaderButtonEnum interactable) = 0;
  void EnableHeaderButtons(HeaderButtonEnum buttons) { EnableHeaderButtons(buttons, buttons); }
};

}  // namespace lorvane::contracts
