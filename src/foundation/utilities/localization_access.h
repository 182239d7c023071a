// Translated texts by table and entry, as streams, and ranks written as ordinals.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/localization.h"

namespace lorvane::inline foundation {

// The entries of the main table go by their own names; those of any other are filed as "Table/Entry".
inline constexpr std::string_view MainTextTable = "UIText";

LocalizedString TableEntry(std::string_view tableName, std::string_view entryName);

template <TextArgumentValue... Values>
std::string GetPreloadedLocalizedString(const Localization& localization, std::string_view tableName,
                                        std::string_view entryName, const Values&... smartParams) {
  return localization.Get(TableEntry(tableName, entryName).With(smartParams...));
}

// "1st", "2ème", "3.": in the selected language, or in the one named by its exact code.
std::string GetRankPosition(const Localization& localization, int rank);
std::string GetRankPosition(std::string_view languageCode, int rank);

// The text at once, then again at each change.
inline Observable<std::string> StringChangedToObservable(const Localization& localization,
                                                         LocalizedString text) {
  return localization.Observe(std::move(text));
}

// The same, written into the label first, for as long as the stream is subscribed.
template <class LabelHandle>
Observable<std::string> StringChangedToObservable(const Localization& localization, LocalizedString text,
                                                  LabelHandle label) {
  return localization.Observe(std::move(text)).Do([label](const std::string& value) {
    label->SetText(value);
  });
}

}  // namespace lorvane::inline foundation
