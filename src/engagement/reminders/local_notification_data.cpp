/*
 * Turns the notification config into four groups of entries and numbers the entries within each
 * group. Read goes down from group to entry to text, and a loaded group later gives out its
 * identifiers through IdentifierAt.
 */
#include "engagement/reminders/local_notification_data.h"

#include "engine/core/json_reader.h"

namespace lorvane::engagement {
namespace {

constexpr int IdentifiersPerGroup = 1000;

LocalizedString ReadText(const JsonReader& entry) { return LocalizedString(entry.As<std::string>()); }

LocalNotificationData::Entry ReadEntry(const JsonReader& entry) {
  const int minDelay = entry.Get<int>("min_delay_minutes");
  return {entry["texts"].List(ReadText), minDelay, entry["max_delay_minutes"].AtLeast(minDelay)};
}

LocalNotificationData::Group ReadGroup(const JsonReader& group) {
  return {ReadText(group["title"]), group.Get("small_icon", ""), group.Get<int>("identifier_start"),
          group["entries"].List(ReadEntry)};
}

}  // namespace

int LocalNotificationData::Group::IdentifierAt(int index) const {
  // With a start of 3, entry 2 gets 3002. An index of 1000 or more would run into the numbers of
  // the next start.
  return IdentifierStart * IdentifiersPerGroup + index;
}

LocalNotificationData LocalNotificationData::Read(const JsonReader& config) {
  // Filled by position, and all four members share one type, so a swapped pair would still
  // compile.
  return {ReadGroup(config["general"]), ReadGroup(config["hint"]), ReadGroup(config["leaderboard"]),
          ReadGroup(config["collection"])};
}

}  // namespace lorvane::engagement
