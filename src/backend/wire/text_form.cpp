/*
 * Writes time spans and points in time for the log by splitting them into whole days and a clock
 * time within the day. ValueText in the header chooses between the two functions by the value's
 * type.
 */
#include "backend/wire/text_form.h"

namespace lorvane::backend {

std::string DurationText(std::chrono::duration<double> span) {
  using namespace std::chrono;
  // The sign comes off first because floor rounds down: -1.5 seconds would split into -2 and 0.5,
  // where "-00:00:01.500" is wanted.
  const bool negative = span.count() < 0;
  const duration<double> length = negative ? -span : span;
  const auto whole = floor<seconds>(length);
  const days wholeDays = floor<days>(whole);
  // Less than a day is left here: 93784 seconds are 1 day and 7384 seconds, which gives 02:03:04.
  const hh_mm_ss clock(whole - wholeDays);

  std::string text = negative ? "-" : "";
  if (wholeDays.count() > 0) text += fmt::format("{}.", wholeDays.count());
  text += fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                      clock.seconds().count());
  if (const auto fraction = round<milliseconds>(length - whole); fraction.count() > 0) {
    text += fmt::format(".{:03}", fraction.count());
  }
  return text;
}

std::string TimeText(std::chrono::sys_seconds time) {
  using namespace std::chrono;
  // With floor, the rest stays between zero and a day even before 1970: one second before the
  // epoch is 1969-12-31 23:59:59.
  const sys_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(time - day);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace lorvane::backend
