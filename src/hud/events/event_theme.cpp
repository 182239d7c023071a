/*
 * Reads the looks of the event currencies from the configuration and finds the one that suits an
 * event, with fallbacks when the wanted entry is absent.
 */
#include "hud/events/event_theme.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/pictures.h"
#include "engine/core/json_reader.h"
#include "hud/flights/add_currency_animation_behaviour.h"

namespace lorvane::hud {
namespace {

using contracts::WordGameEventTheme;
using contracts::WordGameEventType;
using enum WordGameEventVisualTheme;

WordGameEventVisualTheme VisualThemeOf(WordGameEventType type) {
  if (type == WordGameEventType::Collection) return Leaf;
  if (type == WordGameEventType::Leaderboard) return Diamond;
  throw std::out_of_range("type: only collection events and tournaments have a theme");
}

}  // namespace

WordGameEventDataList WordGameEventDataList::Read(const JsonReader& config, Pictures& pictures) {
  return {config.List([&](const JsonReader& entry) {
    // Fetched once per entry, as both the entry and the template of its flight use it.
    const Sprite icon = pictures.Get(entry.Get<std::string>("icon"));
    return WordGameEventThemeData{
        .Theme = entry["theme"].OneOf<WordGameEventVisualTheme>(
            {{"Leaf", Leaf}, {"Clover", Clover}, {"Diamond", Diamond}}),
        .Icon = icon,
        .LocKey = entry.Get<std::string>("name"),
        .AddCurrencyAnimationBehaviour = FlightTemplate(icon, AmountBubble::Hidden)};
  })};
}

WordGameEventThemeData WordGameEventDataList::FindTheme(WordGameEventTheme theme,
                                                        WordGameEventType type) const {
  // Answered before the type is looked at, so an empty list never throws. It also makes
  // list.front() below valid.
  if (list.empty()) return {};
  const auto find = [&](WordGameEventVisualTheme wanted) {
    return std::ranges::find(list, wanted, &WordGameEventThemeData::Theme);
  };
  // The end of the list stands for "not found yet", so an event that asks for clovers where none
  // are configured goes on to the search by type.
  auto found = theme == WordGameEventTheme::Clover ? find(Clover) : list.end();
  // VisualThemeOf throws for None, so it is called only if the clover search has found nothing.
  if (found == list.end()) found = find(VisualThemeOf(type));
  return found == list.end() ? list.front() : *found;
}

}  // namespace lorvane::hud
