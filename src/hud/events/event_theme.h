// What an event's currency looks like.
#pragma once

#include <string>
#include <vector>

#include "contracts/events/event_data.h"
#include "engine/render/sprite.h"
#include "presentation/currency/add_currency_data.h"

namespace lorvane::inline engine {
class JsonReader;
class Pictures;
}  // namespace lorvane::inline engine

namespace lorvane::hud {

enum class WordGameEventVisualTheme { Leaf, Clover, Diamond };

struct WordGameEventThemeData {
  WordGameEventVisualTheme Theme = WordGameEventVisualTheme::Leaf;
  Sprite Icon;
  // The text entry of the event's name.
  std::string LocKey;
  // The template of its currency's flight.
  presentation::ObjectTemplate AddCurrencyAnimationBehaviour;

  // The icon and the flight go with the theme.
  bool operator==(const WordGameEventThemeData& other) const {
    return Theme == other.Theme && LocKey == other.LocKey;
  }
};

struct WordGameEventDataList {
  std::vector<WordGameEventThemeData> list;

  static WordGameEventDataList Read(const JsonReader& config, Pictures& pictures);

  // Clovers if the event asks for them, else what goes with its type, else the first of the list.
  // Throws std::out_of_range if it needs the type and that is None.
  WordGameEventThemeData FindTheme(contracts::WordGameEventTheme theme,
                                   contracts::WordGameEventType type) const;
};

}  // namespace lorvane::hud
