/*
 * Puts the wallet checks and charges around a reveal that IUsedHintStream performs. Sell reveals
 * before it charges, so its callers first ask CheckFunds or CanAfford; a payment that fails inside
 * Sell is logged when the letter is already showing.
 */
#include "game/hints/hint_vendor.h"

#include "contracts/currency/bankruptcy_stream.h"
#include "data/save/game_save_serializer.h"
#include "engine/core/log.h"
#include "game/level/current_level.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {

using contracts::CurrencyType;

// Either source is enough: with no stock, 30 coins cover a price of 25.
bool HintVendor::CanAfford(const HintKind& kind, int price) const {
  const auto& wallet = *common_->Wallet;
  return wallet.IsTransactionPossible(kind.Stock, -1) ||
         wallet.IsTransactionPossible(CurrencyType::Coins, -price);
}

bool HintVendor::CheckFunds(const HintKind& kind, int price) const {
  if (CanAfford(kind, price)) return true;
  common_->BankruptcyStream->GoBankrupt(CurrencyType::Coins, contracts::ViewName::Game);
  return false;
}

void HintVendor::Sell(const HintKind& kind, int price, const HintRequestData& request) const {
  // Leaving here keeps the wallet untouched when the reveal fails.
  if (!Reveal(kind.Name, request)) return;
  auto& wallet = *common_->Wallet;
  // The coin transaction is tried only if the stock one fails. With a stock of 2 and a price of
  // 25, the stock drops to 1 and the coins stay as they are.
  if (!wallet.TryTransaction(kind.Stock, kind.UsedReason, -1) &&
      !wallet.TryTransaction(CurrencyType::Coins, kind.PurchaseReason, -price)) {
    log::Error("Cannot pay {}", kind.Name);
  }
  common_->SfxController->PlaySfx(presentation::Sfx::WordHint);
}

void HintVendor::Water(const data::PuzzleData::Word& word) const {
  // Tested ahead of the reveal, because the can is taken only afterwards.
  if (!common_->Wallet->IsTransactionPossible(CurrencyType::WateringCan, -1))
    return log::Info("Cannot use wateringcan");
  if (!Reveal("WateringCan", HintRequestData::WateringCan(word))) return;
  common_->Wallet->TryTransaction(CurrencyType::WateringCan, contracts::UpdateReason::WateringCanHintUsed,
                                  -1);
}

bool HintVendor::Reveal(std::string_view name, const HintRequestData& request) const {
  // A copy, so the error below describes the level that was asked for even if current_ changes
  // during UseHints. A level must be loaded by now.
  const data::LevelData level = *current_->Value;
  if (usedHintStream_->UseHints(level, request)) return true;
  log::Error("Cannot use {} {}", name, data::GameSaveSerializer::Encode(level.SavedData()));
  return false;
}

}  // namespace lorvane::game
