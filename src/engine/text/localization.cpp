/*
 * Finds texts by entry and locale, fills in their arguments and follows the selected language.
 * `Get` tries the selected locale, then the fallback, and ends with the entry's own name;
 * `Observe` runs it again whenever `selected_` changes.
 */
#include "engine/text/localization.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/culture.h"
#include "engine/text/text_pattern.h"

namespace lorvane::inline engine {

Localization::Localization(const Json& texts, std::vector<std::string> locales)
    : texts_(texts.Members().begin(), texts.Members().end()), locales_(std::move(locales)) {
  // When the device's language is not available this changes nothing, and the initial
  // `FallbackLocale` stays.
  SelectLocale(Culture::Current().LanguageCode());
}

bool Localization::SelectLocale(std::string_view code) {
  if (std::ranges::find(locales_, code) == locales_.end()) return false;
  selected_.SetValue(std::string(code));
  return true;
}

std::string Localization::Get(const LocalizedString& text) const {
  if (text.IsEmpty()) return {};
  if (auto translated = Find(text, SelectedLocale())) return *std::move(translated);
  if (auto fallback = Find(text, FallbackLocale)) return *std::move(fallback);
  if (reportedMissing_.insert(text.Entry()).second) log::Error("There is no text {}", text.Entry());
  return text.Entry();
}

std::optional<std::string> Localization::Find(const LocalizedString& text, std::string_view locale) const {
  const auto entry = texts_.find(text.Entry());
  if (entry == texts_.end() || !entry->second[locale].IsString()) return std::nullopt;
  // Plurals follow the language of the pattern found, not the selected one: an English fallback
  // counts as English does.
  return FormatPattern(entry->second[locale].Text(), text.Arguments(),
                       Culture::Find(locale).value_or(Culture::Current()));
}

Observable<std::string> Localization::Observe(LocalizedString text) const {
  // The stream holds `this`, so the localization must outlive its subscribers.
  return selected_.Select([this, text = std::move(text)] { return Get(text); });
}

}  // namespace lorvane::inline engine
