/*
 * Turns an event into a flat record of plain numbers and back, and that record into JSON text and
 * back. Of splits the begin date into ISO year, week and weekday, from which ToEventData builds
 * the date again. Parse runs that conversion once on what it has read, so a record with impossible
 * dates is refused on loading. The stocks travel only between the record and its text: Of leaves
 * them at zero and ToEventData does not pass them on.
 */
#include "hud/events/event_data_save.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/json_reader.h"

namespace lorvane::hud {
namespace {

constexpr int LastIsoWeek = 53;

// Of divides by this and ToEventData multiplies by it, so both must use the same unit: a
// collection event of 259200 seconds is stored as 3.
int SecondsPerUnit(WordGameEventType type) { return type == WordGameEventType::Collection ? DaysToSecs : 1; }

// The bound takes Clover for the highest theme: a theme added above it would be read back as
// Default until the bound moves.
WordGameEventTheme KnownTheme(int stored) {
  const bool known = stored >= 0 && stored <= static_cast<int>(WordGameEventTheme::Clover);
  return known ? static_cast<WordGameEventTheme>(stored) : WordGameEventTheme::Default;
}

}  // namespace

EventDataSave EventDataSave::Of(const EventData& event) {
  // The year must be the ISO one, to match the week: 30 December 2024 is stored as year 2025, week
  // 1, day 0.
  const DateTime day = event.BeginDate.Date();
  return {.Id = event.Id,
          .Theme = static_cast<int>(event.Theme),
          .Type = static_cast<int>(event.Type),
          .Year = day.IsoYear(),
          .Week = day.IsoWeek(),
          .DayInWeek = static_cast<int>((day - day.StartOfIsoWeek()) / std::chrono::days(1)),
          .Duration = event.DurationInSecs / SecondsPerUnit(event.Type)};
}

EventDataSave EventDataSave::Parse(std::string_view text) {
  const JsonReader record = JsonReader::Parse(text, "current_event");
  const EventDataSave save{.Id = record.Get("Id", ""),
                           .Theme = record.Get("Theme", 0),
                           .Type = record.Get("Type", 0),
                           .Year = record.Get("Year", 0),
                           .Week = record.Get("Week", 0),
                           .DayInWeek = record.Get("DayInWeek", 0),
                           .Duration = record.Get("Duration", 0),
                           .StockMain = record.Get("StockMain", 0),
                           .StockAlt = record.Get("StockAlt", 0)};
  // Dates that leave the calendar throw here, once, and not at every later use.
  if (const auto event = save.ToEventData()) event->EndDate();
  return save;
}

std::string EventDataSave::ToJson() const {
  // An event with no id is written with a null one, which reads back as no id.
  return Json(Json::Object{{"Id", Id.empty() ? Json() : Json(Id)},
                           {"Theme", Theme},
                           {"Type", Type},
                           {"Year", Year},
                           {"Week", Week},
                           {"DayInWeek", DayInWeek},
                           {"Duration", Duration},
                           {"StockMain", StockMain},
                           {"StockAlt", StockAlt}})
      .Dump();
}

std::optional<EventData> EventDataSave::ToEventData() const {
  // The type is checked before the dates because it decides the unit of Duration. An unknown type
  // gives none instead of throwing, so Parse still accepts such a record.
  const auto type = static_cast<WordGameEventType>(Type);
  if (type != WordGameEventType::Collection && type != WordGameEventType::Leaderboard) return std::nullopt;

  // Multiplied in 64 bits so that the range check below sees the true product: 24855 days still
  // fit an int as seconds, 24856 do not.
  const std::int64_t seconds = std::int64_t{Duration} * SecondsPerUnit(type);
  if (Week < 1 || Week > LastIsoWeek || seconds < 0 || !std::in_range<int>(seconds)) {
    throw std::out_of_range("current_event: impossible dates");
  }
  return EventData{.Id = Id,
                   .Theme = KnownTheme(Theme),
                   .Type = type,
                   .BeginDate = DateTime::FromIsoWeek(Year, Week).AddDays(DayInWeek),
                   .DurationInSecs = static_cast<int>(seconds)};
}

}  // namespace lorvane::hud
