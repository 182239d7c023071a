// The wording and timing of the reminders, from config/notifications.json.
#pragma once

#include <string>
#include <vector>

#include "engine/text/localized_string.h"

namespace lorvane::inline engine {
class JsonReader;
}

namespace lorvane::engagement {

struct LocalNotificationData {
  // One notification. Its text and its delay are drawn each time it is scheduled.
  struct Entry {
    std::vector<LocalizedString> Texts;
    int MinDelayInMinutes = 0;
    // Exclusive.
    int MaxDelayInMinutes = 0;
  };

  struct Group {
    int IdentifierAt(int index) const;

    LocalizedString Title;
    std::string SmallIcon;
    int IdentifierStart = 0;
    std::vector<Entry> Data;
  };

  static LocalNotificationData Read(const JsonReader& config);

  Group GeneralMessage;
  // Its texts may hold {Word}.
  Group HintMessage;
  // The delays of these two count from the start of the event.
  Group LeaderboardMessage;
  Group CollectionMessage;
};

}  // namespace lorvane::engagement
