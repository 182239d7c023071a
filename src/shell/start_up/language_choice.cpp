/*
 * Applies the profile's preferred locale to the localization, then reads the language back from
 * there, so the answer reflects what was really selected. A separate conversion turns a language
 * name into the cross-promotion service's own enum.
 */
#include "shell/start_up/language_choice.h"

#include "data/profile/user_data.h"
#include "engine/text/localization.h"

namespace lorvane::shell {
namespace {

// Without a changed locale the localization is left alone. A preference that cannot be selected is
// dropped from the profile.
void SelectPreferredLocale(data::UserData& profile, Localization& localization) {
  if (profile.ChangedLocale() && !localization.SelectLocale(profile.PreferredLocale()))
    profile.ResetPreferredLocale();
}

}  // namespace

data::Language SetLanguage(data::UserData& profile, Localization& localization) {
  SelectPreferredLocale(profile, localization);
  // Polish has an alphabet, but no words or texts.
  if (localization.SelectedLocale() == data::LanguageName(data::Language::Pl)) {
    profile.SetPreferredLocale(std::string(data::LanguageName(data::Language::En)));
    SelectPreferredLocale(profile, localization);
  }
  return data::ParseLanguage(localization.SelectedLocale());
}

backend::CrossPromoLanguage ConvertLanguage(std::string_view name) {
  using backend::CrossPromoLanguage;
  // English covers two cases: a name that does not parse, and a language without a case here, such
  // as Pl.
  switch (data::TryParseLanguage(name).value_or(data::Language::En)) {
    case data::Language::Fr: return CrossPromoLanguage::French;
    case data::Language::De: return CrossPromoLanguage::German;
    case data::Language::Es: return CrossPromoLanguage::Spanish;
    case data::Language::Nl: return CrossPromoLanguage::Dutch;
    case data::Language::Pt: return CrossPromoLanguage::Portuguese;
    case data::Language::It: return CrossPromoLanguage::Italian;
    default: return CrossPromoLanguage::English;
  }
}

}  // namespace lorvane::shell
