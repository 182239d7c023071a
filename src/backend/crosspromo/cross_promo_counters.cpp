#include "backend/crosspromo/cross_promo_counters.h"

#include "engine/core/json.h"
#include "platform/preferences.h"

namespace lorvane::backend {

namespace {

constexpr std::string_view IdKey = "cross_promo_config_id";
constexpr std::string_view DisplayCountKey = "cross_promo_config_display_count";
constexpr std::string_view ClickedIdKey = "cross_promo_clicked_config_id";
constexpr std::string_view ChanceKey = "cross_promo_display_chance";

}  // namespace

std::optional<int> CrossPromoCounters::GetStoredConfigId() const { return Read(IdKey); }

void CrossPromoCounters::SetStoredConfigId(int id) {
  if (GetStoredConfigId().value_or(id) != id) {
    for (const auto key : {DisplayCountKey, ClickedIdKey, ChanceKey}) preferences_.DeleteKey(key);
  }
  Write(IdKey, id);
}

int CrossPromoCounters::GetStoredDisplayCount() const { return preferences_.GetInt(DisplayCountKey); }

void CrossPromoCounters::IncrementStoredDisplayCount() {
  Write(DisplayCountKey, GetStoredDisplayCount() + 1);
}

std::optional<int> CrossPromoCounters::GetStoredClickedConfigId() const { return Read(ClickedIdKey); }

void CrossPromoCounters::SetStoredClickedConfigId(int id) { Write(ClickedIdKey, id); }

std::optional<float> CrossPromoCounters::GetStoredDisplayChance() const {
  return Json::TryParse(preferences_.GetString(ChanceKey)).value_or(Json()).As<float>();
}

void CrossPromoCounters::SetStoredDisplayChance(float chance) {
  preferences_.SetString(ChanceKey, Json(double{chance}).Dump());
  preferences_.Save();
}

std::optional<int> CrossPromoCounters::Read(std::string_view key) const {
  return preferences_.HasKey(key) ? std::optional(preferences_.GetInt(key)) : std::nullopt;
}

void CrossPromoCounters::Write(std::string_view key, int value) {
  preferences_.SetInt(key, value);
  preferences_.Save();
}

}  // namespace lorvane::backend
