/*
 * Writes, reads and compares numbers, dates and words by locale through ICU. A `Culture` holds
 * only a locale name, and its methods build the ICU service they need from it at each call.
 * Numbers are written, and dates written and read, under `WesternLocale`; formatted text leaves
 * through `FromIcu`. `CultureScope` replaces ICU's default locale, which `Culture::Current` reads,
 * so it affects the whole process and not just the code that holds the scope.
 */
#include "engine/text/culture.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/calendar.h>
#include <unicode/coll.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace lorvane::inline engine {
namespace {

constexpr const char* FallbackCulture = "en";
constexpr char16_t NarrowNoBreakSpace = u'\u202F';
constexpr char16_t NoBreakSpace = u'\u00A0';

using Milliseconds = std::chrono::duration<UDate, std::milli>;

// ICU's error code, which raises on failure once `Check` is called.
struct Status {
  UErrorCode Code = U_ZERO_ERROR;

  // Lets a `Status` be passed straight to ICU functions that take a `UErrorCode&`.
  operator UErrorCode&() { return Code; }
  void Check() const {
    // ICU's warnings, such as data taken from a parent locale, are not failures and pass.
    if (U_FAILURE(Code)) throw std::runtime_error(fmt::format("Locale data: {}", u_errorName(Code)));
  }
};

// Takes ownership of what the ICU factory returns, before the check, so that nothing leaks when it
// raises. The parameter's type also picks the right overload of a `createInstance`.
template <class Service>
std::unique_ptr<Service> Make(Service* (*create)(const icu::Locale&, UErrorCode&),
                              const std::string& culture) {
  Status status;
  std::unique_ptr<Service> service(create(icu::Locale(culture.c_str()), status));
  status.Check();
  return service;
}

icu::UnicodeString ToIcu(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

// French groups digits with a narrow space that few fonts draw.
std::string FromIcu(icu::UnicodeString text) {
  std::string result;
  return text.findAndReplace(NarrowNoBreakSpace, NoBreakSpace).toUTF8String(result);
}

// The player's own digits and calendar would not fit the font or the game's months.
icu::Locale WesternLocale(const std::string& culture) {
  // "fr" becomes "fr@calendar=gregorian;numbers=latn". Appending works because a culture's name
  // has no keywords yet: `Find` rebuilds it from language and country alone.
  return icu::Locale((culture + "@calendar=gregorian;numbers=latn").c_str());
}

icu::SimpleDateFormat DateFormat(const icu::UnicodeString& pattern, const std::string& culture) {
  Status status;
  icu::SimpleDateFormat format(pattern, WesternLocale(culture), status);
  status.Check();
  // Days are counted from midnight UTC; in the device's zone a date could come out as the day
  // before.
  format.setTimeZone(*icu::TimeZone::getGMT());
  // Refuses 31 February instead of rolling it over into March.
  format.setLenient(false);
  return format;
}

icu::SimpleDateFormat ShortDateFormat(const std::string& culture) {
  Status status;
  // The skeleton only says which fields are wanted; the locale decides their order and separators.
  return DateFormat(
      Make(icu::DateTimePatternGenerator::createInstance, culture)->getBestPattern(u"yMd", status), culture);
}

std::string Write(const icu::SimpleDateFormat& format, std::chrono::sys_days day) {
  icu::UnicodeString text;
  // ICU counts milliseconds from 1970: 2 January 1970 is 86,400,000.
  return FromIcu(format.format(Milliseconds(day.time_since_epoch()).count(), text));
}

// Names of months and days standing alone, as a calendar's heading shows them. They come from the
// locale's symbols rather than through a date format, which would first look up the device's time zone:
// half a megabyte of zone data read for a name that no zone changes.
icu::DateFormatSymbols DateSymbols(const std::string& culture) {
  Status status;
  icu::DateFormatSymbols symbols(WesternLocale(culture), status);
  status.Check();
  return symbols;
}

std::string StandaloneMonth(const std::string& culture, icu::DateFormatSymbols::DtWidthType width,
                            std::chrono::month month) {
  int32_t count = 0;
  const icu::DateFormatSymbols symbols = DateSymbols(culture);
  // The names belong to `symbols`, which must stay alive while they are read.
  const auto* names = symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, width);
  // Months count from one and the names from zero: March, 3, is at index 2. A month out of range,
  // such as 0 or 13, gives an empty text.
  const auto index = static_cast<int32_t>(static_cast<unsigned>(month)) - 1;
  return index >= 0 && index < count ? FromIcu(names[index]) : std::string();
}

void SetDefaultLocale(const Culture& culture) {
  Status status;
  icu::Locale::setDefault(icu::Locale(culture.Name().c_str()), status);
}

}  // namespace

Culture Culture::Current() {
  return Find(icu::Locale::getDefault().getName()).value_or(Culture(FallbackCulture));
}

std::optional<Culture> Culture::Find(std::string_view name) {
  // Drops variants such as the "POSIX" of a bare environment, which groups no digits.
  const auto locale = icu::Locale::createCanonical(std::string(name).c_str());
  // ICU has no three-letter code for a language it does not know.
  if (locale.isBogus() || *locale.getISO3Language() == '\0') return std::nullopt;
  // Keeps language and country only: "de_DE.UTF-8" becomes "de_DE", and the script in "zh-Hant-TW"
  // is dropped too.
  return Culture(icu::Locale(locale.getLanguage(), locale.getCountry()).getName());
}

std::string Culture::LanguageCode() const { return icu::Locale(name_.c_str()).getLanguage(); }

std::string Culture::FormatNumber(std::int64_t value) const {
  Status status;
  return FromIcu(icu::number::NumberFormatter::withLocale(WesternLocale(name_))
                     .grouping(UNUM_GROUPING_ON_ALIGNED)
                     .formatInt(value, status)
                     .toString(status));
}

std::string Culture::FormatDecimal(double value, int decimals) const {
  Status status;
  return FromIcu(icu::number::NumberFormatter::withLocale(WesternLocale(name_))
                     .grouping(UNUM_GROUPING_ON_ALIGNED)
                     .precision(icu::number::Precision::fixedFraction(decimals))
                     .roundingMode(UNUM_ROUND_HALFUP)
                     .formatDouble(value, status)
                     .toString(status));
}

std::optional<double> Culture::ParseDecimal(std::string_view text) const {
  const icu::UnicodeString source = ToIcu(text).trim();
  icu::Formattable number;
  icu::ParsePosition position;
  Make(icu::NumberFormat::createInstance, name_)->parse(source, number, position);
  // The number must take up the whole trimmed text. "12abc" stops after the 2 and is refused,
  // while "1,5" in German gives 1.5.
  if (source.isEmpty() || position.getIndex() != source.length()) return std::nullopt;
  Status status;
  return number.getDouble(status);
}

bool Culture::IsSingular(std::int64_t count) const {
  // "one" is a plural category and not the number 1: in Russian it holds for 21 but not for 11.
  return Make(icu::PluralRules::forLocale, name_)->select(static_cast<double>(count)) == u"one";
}

std::string Culture::MonthName(std::chrono::month month) const {
  return StandaloneMonth(name_, icu::DateFormatSymbols::WIDE, month);
}

std::string Culture::AbbreviatedMonthName(std::chrono::month month) const {
  return StandaloneMonth(name_, icu::DateFormatSymbols::ABBREVIATED, month);
}

std::string Culture::AbbreviatedDayName(std::chrono::weekday day) const {
  int32_t count = 0;
  const icu::DateFormatSymbols symbols = DateSymbols(name_);
  const auto* names =
      symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::ABBREVIATED);
  // Counted from Sunday, as the weekday's own encoding is, but from one.
  const auto index = static_cast<int32_t>(day.c_encoding()) + UCAL_SUNDAY;
  // ICU leaves slot 0 unused but counts it, so Saturday, 7, is still below the count of 8.
  return index < count ? FromIcu(names[index]) : std::string();
}

std::chrono::weekday Culture::FirstDayOfWeek() const {
  Status status;
  const auto first = Make(icu::Calendar::createInstance, name_)->getFirstDayOfWeek(status);
  // Back from ICU's count from one to the weekday's count from zero: Monday goes from 2 to 1.
  return std::chrono::weekday(static_cast<unsigned>(first - UCAL_SUNDAY));
}

std::string Culture::FormatShortDate(std::chrono::year_month_day date) const {
  // The conversion to `sys_days` carries surplus days over: 31 February 2026 is written as 3
  // March.
  return Write(ShortDateFormat(name_), date);
}

std::optional<std::chrono::year_month_day> Culture::ParseShortDate(std::string_view text) const {
  const icu::UnicodeString source = ToIcu(text);
  icu::ParsePosition position;
  const Milliseconds sinceEpoch(ShortDateFormat(name_).parse(source, position));
  // A failed parse leaves the position at 0, so this also catches text that is no date; the value
  // is used only once all of the text has been read.
  if (source.isEmpty() || position.getIndex() != source.length()) return std::nullopt;
  // Rounds towards the earlier day, also for dates before 1970, where the count is negative.
  return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(sinceEpoch));
}

int Culture::Compare(std::string_view left, std::string_view right) const {
  Status status;
  // ICU answers -1, 0 or 1 by the locale's own rules and not by byte value: in French "é" comes
  // before "f".
  return Make(icu::Collator::createInstance, name_)->compareUTF8(left, right, status);
}

// The previous culture is read before the body replaces it. Nested scopes must end in reverse
// order, or an outer one's culture comes back too early.
CultureScope::CultureScope(const Culture& culture) : previous_(Culture::Current()) {
  SetDefaultLocale(culture);
}

CultureScope::~CultureScope() { SetDefaultLocale(previous_); }

}  // namespace lorvane::inline engine
