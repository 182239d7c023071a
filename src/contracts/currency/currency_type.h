// What the wallet holds.
#pragma once

namespace lorvane::contracts {

enum class CurrencyType {
  Coins,
  Clovers,
  BasicHint,
  LetterHint,
  RackHint,
  // The two stocks of the running timed event: its own currency, and duplicate cards.
  Event,
  EventAlt,
  WateringCan,
};

}  // namespace lorvane::contracts
