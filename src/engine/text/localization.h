// The game's texts in all its languages, and the language that is selected.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/reactive_property.h"
#include "engine/text/localized_string.h"

namespace lorvane::inline engine {

class Localization {
 public:
  // What is selected when the device speaks none of the locales, and shown where a translation is missing.
  static constexpr std::string_view FallbackLocale = "en";

  // `texts` is {"Entry/Name": {"en": "...", "fr": "..."}}. Starts in the device's language.
  Localization(const Json& texts, std::vector<std::string> locales);

  // Two-letter codes.
  const std::vector<std::string>& AvailableLocales() const { return locales_; }
  const std::string& SelectedLocale() const { return selected_.Value(); }
  // False, and nothing changes, if it is not available.
  bool SelectLocale(std::string_view code);
  // The selected locale at once, then each change.
  Observable<std::string> SelectedLocaleStream() const { return selected_; }

  bool Has(std::string_view entry) const { return texts_.contains(std::string(entry)); }
  // A missing entry is logged once and shows as its name. An empty reference gives an empty text.
  std::string Get(const LocalizedString& text) const;
  // In the given language; none if it has no such entry.
  std::optional<std::string> Find(const LocalizedString& text, std::string_view locale) const;
  // The text at once, then again at each change of language.
  Observable<std::string> Observe(LocalizedString text) const;

 private:
  std::unordered_map<std::string, Json> texts_;
  std::vector<std::string> locales_;
  ReactiveProperty<std::string> selected_{std::string(FallbackLocale)};
  mutable std::set<std::string> reportedMissing_;
};

}  // namespace lorvane::inline engine
