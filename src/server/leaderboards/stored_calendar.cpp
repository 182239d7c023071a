/*
 * Keeps the fixed seasons as a single stored document and turns it into a Calendar on each load.
 * The seasons are stored as given, with offsets, next to the origin that they count from. Storing
 * and loading both go through ReadSeasons, so the same checks apply to each.
 */
#include "server/leaderboards/stored_calendar.h"

#include "server/storage/documents.h"

namespace lorvane::server {
namespace {

constexpr const char* DocumentName = "seasons";

std::vector<Season> ReadSeasons(const JsonReader& seasons, std::int64_t origin) {
  // Offsets become absolute times here: with origin 1000, a start of 60 is 1060.
  const auto readInterval = [&](const JsonReader& item) {
    return Interval{origin + item.Get<int>("start"), origin + item.Get<int>("end")};
  };
  return seasons.List([&](const JsonReader& item) {
    Season season{readInterval(item)};
    season.Id = item["id"].AtLeast(1);
    season.Type = item["type"].OneOf<LeaderboardType>(
        {{"individual", LeaderboardType::Individual}, {"team", LeaderboardType::Team}});
    season.Filter = item.Get("filter", "");
    if (const auto chests = item.Find("chests")) season.Chests = chests->Value().Dump();
    season.Periods = item["periods"].List([&](const JsonReader& period) {
      return Period{readInterval(period), period["id"].AtLeast<std::int64_t>(1), period.Get("reward", 0)};
    });
    return season;
  });
}

}  // namespace

Calendar LoadCalendar(Database& database) {
  const auto stored = ReadDocument(database, DocumentName);
  // With nothing stored, the default Calendar is the answer.
  if (!stored) return {};
  const auto document = JsonReader::Parse(*stored, DocumentName);
  return Calendar(ReadSeasons(document["seasons"], document.Get<std::int64_t>("origin")));
}

void StoreFixedSeasons(Database& database, const JsonReader& seasons, std::int64_t origin) {
  // Fails now, naming the field, rather than at every later request.
  ReadSeasons(seasons, origin);
  // The origin is saved too, so a load at any later time gives the same absolute times.
  WriteDocument(database, DocumentName,
                Json(Json::Object{{"origin", origin}, {"seasons", seasons.Value()}}).Dump());
}

}  // namespace lorvane::server
