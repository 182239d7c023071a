// Reveals a hint and then takes its price: one from the stock if there is any, else coins.
#pragma once

#include <string_view>

#include "contracts/currency/currency_type.h"
#include "contracts/currency/update_reason.h"
#include "engine/core/inject.h"
#include "game/hints/used_hint_stream.h"

namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::game {

struct CurrentLevel;

struct HintKind {
  std::string_view Name;
  contracts::CurrencyType Stock;
  contracts::UpdateReason UsedReason;
  contracts::UpdateReason PurchaseReason;
};

inline constexpr HintKind BasicHint{"BasicHint", contracts::CurrencyType::BasicHint,
                                    contracts::UpdateReason::BasicHintUsed,
                                    contracts::UpdateReason::BasicHintPurchase};
inline constexpr HintKind LetterHint{"LetterHint", contracts::CurrencyType::LetterHint,
                                     contracts::UpdateReason::LetterHintUsed,
                                     contracts::UpdateReason::LetterHintPurchase};

class HintVendor final : public Injectable {
 public:
  bool CanAfford(const HintKind& kind, int price) const;
  // Opens the shop for a player who cannot.
  bool CheckFunds(const HintKind& kind, int price) const;
  // A hint that reveals nothing is logged, and costs nothing.
  void Sell(const HintKind& kind, int price, const HintRequestData& request) const;

  // Costs one can.
  void Water(const data::PuzzleData::Word& word) const;

 private:
  bool Reveal(std::string_view name, const HintRequestData& request) const;

  Inject<hud::CommonInjectables> common_{*this};
  Inject<CurrentLevel> current_{*this};
  Inject<IUsedHintStream> usedHintStream_{*this};
};

}  // namespace lorvane::game
