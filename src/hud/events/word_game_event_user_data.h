// The event that the player has joined and its two stocks, mirrored into the profile at every change.
#pragma once

#include <optional>

#include "engine/core/inject.h"
#include "hud/events/event_data_save.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::hud {

class WordGameEventUserData final : public Injectable {
 public:
  // Both are 0 between events. They are changed through the wallet.
  int GetCurrencyStock() const { return record_ ? record_->StockMain : 0; }
  int GetAltStock() const { return record_ ? record_->StockAlt : 0; }
  void SetStock(int amount);
  void SetAltStock(int amount);

  // An event with the id of the registered one keeps its dates and stocks.
  void RegisterEvent(const EventData& event);
  void ClearRegisterEvent();
  std::optional<EventData> GetRegisteredEvent() const;

 private:
  void OnInjected() override;
  void SetStockOf(int EventDataSave::* stock, int amount, std::string_view name);
  void Write();

  Inject<data::UserData> userData_{*this};
  std::optional<EventDataSave> record_;
};

}  // namespace lorvane::hud
