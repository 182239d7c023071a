#include "presentation/controls/remaining_count_exposer.h"

#include <string>

namespace lorvane::presentation {

void RemainingCountExposer::SetRemaining(int newAmount) {
  const bool visible = newAmount > 0;
  // A badge that is fading in is left to it.
  if (visible != (group_->Alpha() > 0)) group_->SetAlpha(visible ? 1 : 0);
  if (visible) text_->SetText(std::to_string(newAmount));
}

}  // namespace lorvane::presentation
