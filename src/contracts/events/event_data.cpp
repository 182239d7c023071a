/*
 * Works out an event's end from its start and length, and the waits until either date, which stop
 * at zero.
 */
#include "contracts/events/event_data.h"

#include <algorithm>

namespace lorvane::contracts {

DateTime EventData::EndDate() const { return BeginDate + Seconds(DurationInSecs); }

Seconds EventData::GetTimeLeft(DateTime now) const {
  return std::max<Seconds>(EndDate() - now, Seconds::zero());
}

Seconds EventData::GetTimeToUpcoming(DateTime now) const {
  return std::max<Seconds>(BeginDate - now, Seconds::zero());
}

}  // namespace lorvane::contracts
