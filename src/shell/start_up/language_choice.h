// Which language a profile is played in.
#pragma once

#include "backend/crosspromo/cross_promo_service.h"
#include "data/words/language.h"

namespace lorvane::inline engine {
class Localization;
}
namespace lorvane::data {
class UserData;
}

namespace lorvane::shell {

// Selects the player's own choice, or else keeps the device's language, and answers that of the puzzles.
data::Language SetLanguage(data::UserData& profile, Localization& localization);

backend::CrossPromoLanguage ConvertLanguage(std::string_view name);

}  // namespace lorvane::shell
