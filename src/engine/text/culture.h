// How a language and region write numbers and dates, and in what order they sort words.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::inline engine {

class Culture {
 public:
  // The device's culture: the environment's, unless a `CultureScope` says otherwise.
  static Culture Current();
  // From a name such as "fr", "pt-BR" or "de_DE.UTF-8"; none when the language is unknown.
  static std::optional<Culture> Find(std::string_view name);

  const std::string& Name() const { return name_; }
  std::string LanguageCode() const;

  // With group separators: "1,234" in English, "1.234" in German.
  std::string FormatNumber(std::int64_t value) const;
  std::string FormatDecimal(double value, int decimals) const;
  std::optional<double> ParseDecimal(std::string_view text) const;
  // Whether a noun counted `count` times stays singular, as it does for 0 in French.
  bool IsSingular(std::int64_t count) const;

  std::string MonthName(std::chrono::month month) const;
  std::string AbbreviatedMonthName(std::chrono::month month) const;
  std::string AbbreviatedDayName(std::chrono::weekday day) const;
  std::chrono::weekday FirstDayOfWeek() const;
  // In digits, with the whole year: "3/2/2026" in English, "02/03/2026" in French.
  std::string FormatShortDate(std::chrono::year_month_day date) const;
  std::optional<std::chrono::year_month_day> ParseShortDate(std::string_view text) const;

  // Dictionary order: negative when `left` comes first, zero when they are equal.
  int Compare(std::string_view left, std::string_view right) const;

 private:
  explicit Culture(std::string name) : name_(std::move(name)) {}

  std::string name_;
};

// Makes a culture the device's for as long as it lives.
class CultureScope {
 public:
  explicit CultureScope(const Culture& culture);
  ~CultureScope();
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  Culture previous_;
};

}  // namespace lorvane::inline engine
