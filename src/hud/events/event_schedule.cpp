/*
 * Reads the configured calendar and turns it into events with real dates. Weekly and dated entries
 * share EventDataConf::ToEventData, which places an event in the ISO week of the date it is given.
 * ToEventSchedule gives weekly entries the current moment and the same moment a week later, while
 * a dated entry brings a date from its own week.
 */
#include "hud/events/event_schedule.h"

#include <fmt/format.h>

#include "engine/core/json_reader.h"

namespace lorvane::hud {
namespace {

constexpr int DaysInWeek = 7;
constexpr int LongestEventInDays = 366;
constexpr std::string_view WeekPlaceholder = "{week}";

std::string IdInWeekOf(std::string id, DateTime date) {
  // An id without the placeholder stays the same from week to week.
  if (const auto at = id.find(WeekPlaceholder); at != std::string::npos) {
    // The ISO year keeps the id right around New Year, and the week has two digits: "leaf-{week}"
    // becomes "leaf-2026-W05" in the fifth week of 2026.
    id.replace(at, WeekPlaceholder.size(), fmt::format("{}-W{:02}", date.IsoYear(), date.IsoWeek()));
  }
  return id;
}

WordGameEventTheme ReadTheme(const JsonReader& theme) {
  using enum WordGameEventTheme;
  return theme.OneOf<WordGameEventTheme>({{"Default", Default},
                                          {"Pimbel", Pimbel},
                                          {"Kestrine", Kestrine},
                                          {"Lorvane", Lorvane},
                                          {"DraventaFlat", DraventaFlat},
                                          {"Clover", Clover}});
}

WordGameEventType ReadType(const JsonReader& type) {
  using enum WordGameEventType;
  return type.OneOf<WordGameEventType>(
      {{"None", None}, {"Collection", Collection}, {"Leaderboard", Leaderboard}});
}

EventDataConf::Day ReadDay(const JsonReader& day) {
  using enum EventDataConf::Day;
  return day.OneOf<EventDataConf::Day>({{"Monday", Monday},
                                        {"Tuesday", Tuesday},
                                        {"Wednesday", Wednesday},
                                        {"Thursday", Thursday},
                                        {"Friday", Friday},
                                        {"Saturday", Saturday},
                                        {"Sunday", Sunday}});
}

EventDataConf ReadWeekly(const JsonReader& event) {
  const JsonReader days = event["days"];
  // The limit also keeps the later product in seconds within an int: 366 days are 31622400
  // seconds.
  if (days.AtLeast(1) > LongestEventInDays) days.Fail("must be a year at most");
  return {.Id = event.Get<std::string>("id"),
          .Theme = ReadTheme(event["theme"]),
          .Type = ReadType(event["type"]),
          .DayInWeek = ReadDay(event["from"]),
          .DurationInDays = days.As<int>()};
}

ParticularEventDataConf ReadDated(const JsonReader& event) {
  // A dated entry is a weekly one with a year and a week added, so the checks in ReadWeekly hold
  // for it too.
  return {ReadWeekly(event), event["year"].AtLeast(1), event["week"].AtLeast(1)};
}

}  // namespace

std::optional<EventData> EventDataConf::ToEventData(DateTime now) const {
  if (Type == WordGameEventType::None) return std::nullopt;
  // The days count from Monday as 0, so Wednesday adds 2 to the start of the week. The date may
  // therefore lie before `now`.
  return EventData{.Id = IdInWeekOf(Id, now),
                   .Theme = Theme,
                   .Type = Type,
                   .BeginDate = now.StartOfIsoWeek().AddDays(static_cast<int>(DayInWeek)),
                   .DurationInSecs = DurationInDays * DaysToSecs};
}

std::optional<EventData> ParticularEventDataConf::ToEventData() const {
  // The base has to be named: the overload without arguments hides the one that takes a date.
  return EventDataConf::ToEventData(DateTime::FromIsoWeek(Year, Week));
}

EventSchedule EventSchedule::Read(const JsonReader& config) {
  return {config["weekly"].List(ReadWeekly), config["dated"].List(ReadDated)};
}

EventsSchedule EventSchedule::ToEventSchedule(DateTime now) const {
  EventsSchedule schedule;
  // The whole of this week comes before next week, and within a week the configured order is kept,
  // which matters because order decides ties.
  for (const DateTime week : {now, now.AddDays(DaysInWeek)}) {
    for (const EventDataConf& weekly : defaultSchedule) {
      if (const auto event = weekly.ToEventData(week)) schedule.DefaultSchedule.push_back(*event);
    }
  }
  // The start of the week after next: for any day in week 10 it is the Monday of week 12.
  const DateTime limit = now.StartOfIsoWeek().AddDays(2 * DaysInWeek);
  for (const ParticularEventDataConf& dated : particularSchedule) {
    const auto event = dated.ToEventData();
    // The end has to lie strictly before the limit. There is no lower bound, so a dated event that
    // is already over stays in the list.
    if (event && event->EndDate() < limit) schedule.ParticularSchedule.push_back(*event);
  }
  return schedule;
}

}  // namespace lorvane::hud
