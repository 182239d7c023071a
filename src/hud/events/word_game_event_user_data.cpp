/*
 * Keeps the joined event in record_, reads it from the profile once at injection, and writes the
 * whole record back as JSON after each change.
 */
#include "hud/events/word_game_event_user_data.h"

#include "data/profile/user_data.h"
#include "engine/core/log.h"

namespace lorvane::hud {

void WordGameEventUserData::OnInjected() {
  const std::string text = userData_->CurrentEventData();
  if (text.empty()) return;
  // If Parse throws, the assignment is never reached, so record_ stays unset, as it is between
  // events.
  log::Guard("The stored event is unreadable", [&] { record_ = EventDataSave::Parse(text); });
}

void WordGameEventUserData::SetStock(int amount) { SetStockOf(&EventDataSave::StockMain, amount, "stock"); }

void WordGameEventUserData::SetAltStock(int amount) {
  SetStockOf(&EventDataSave::StockAlt, amount, "duplicates");
}

// The member pointer lets both setters share one path. Without an event, 0 is ignored and any
// other amount is logged and dropped.
void WordGameEventUserData::SetStockOf(int EventDataSave::* stock, int amount, std::string_view name) {
  if (record_) {
    (*record_).*stock = amount;
    Write();
  } else if (amount != 0) {
    log::Error("Try to set {} to event when no event with amount {}", name, amount);
  }
}

void WordGameEventUserData::RegisterEvent(const EventData& event) {
  if (record_ && record_->Id == event.Id) return;
  record_ = EventDataSave::Of(event);
  // This date is stored apart from the record, so ClearRegisterEvent leaves it in place.
  userData_->SetLastRegisteredEventDate(event.EndDate());
  Write();
}

void WordGameEventUserData::ClearRegisterEvent() {
  if (!record_) return;
  record_.reset();
  Write();
}

std::optional<EventData> WordGameEventUserData::GetRegisteredEvent() const {
  return record_ ? record_->ToEventData() : std::nullopt;
}

void WordGameEventUserData::Write() { userData_->SetCurrentEventData(record_ ? record_->ToJson() : ""); }

}  // namespace lorvane::hud
