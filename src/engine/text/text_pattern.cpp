/*
 * Expands the placeholders of translated texts. `Scan` walks a pattern once and hands letters and
 * placeholders to two callbacks: `FormatPattern` builds the text with them, `PatternArguments`
 * collects the names. A stray brace stays in the formatted text as it is, but makes
 * `PatternArguments` raise.
 */
#include "engine/text/text_pattern.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/text/culture.h"

namespace lorvane::inline engine {
namespace {

constexpr std::string_view GroupedStyle = ":N0";

// Its views point into the pattern, which must outlive it.
struct Placeholder {
  std::string_view Source;  // braces included
  std::string_view Name;
  std::string_view Style;  // from its ':' or '|' on

  // The search starts after the colon, so only zeros may follow it.
  bool IsPadded() const { return Style.starts_with(":0") && Style.find_first_not_of('0', 1) == Style.npos; }
  bool IsPlural() const { return Style.starts_with('|') && std::ranges::count(Style, '|') == 2; }
};

std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
  // Stops at the next brace of either kind, so in "{a{b}" the first brace opens nothing and "{b}"
  // is still found.
  const std::size_t end = text.find_first_of("{}", 1);
  if (!text.starts_with('{') || end == text.npos || text[end] != '}') return std::nullopt;
  const std::string_view inside = text.substr(1, end - 1);
  // "{0|coin|coins}" splits into the name "0" and the style "|coin|coins"; without a style the
  // name takes all.
  const std::size_t style = std::min(inside.find_first_of(":|"), inside.size());
  const Placeholder placeholder{text.substr(0, end + 1), inside.substr(0, style), inside.substr(style)};
  const bool knownStyle = placeholder.Style.empty() || placeholder.Style == GroupedStyle ||
                          placeholder.IsPadded() || placeholder.IsPlural();
  if (placeholder.Name.empty() || !knownStyle) return std::nullopt;
  return placeholder;
}

// Hands over the pattern piece by piece. False when a brace belongs to no placeholder.
bool Scan(std::string_view pattern, auto onLetter, auto onPlaceholder) {
  bool wellFormed = true;
  while (!pattern.empty()) {
    // Tested before placeholders, so that "{{0}}" comes out as a plain "{0}".
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      onLetter(pattern.front());
      pattern.remove_prefix(2);
    } else if (const auto placeholder = ReadPlaceholder(pattern)) {
      onPlaceholder(*placeholder);
      pattern.remove_prefix(placeholder->Source.size());
    } else {
      wellFormed = wellFormed && pattern.front() != '{' && pattern.front() != '}';
      onLetter(pattern.front());
      pattern.remove_prefix(1);
    }
  }
  return wellFormed;
}

std::string PluralForm(const Placeholder& placeholder, bool singular) {
  const std::string_view forms = placeholder.Style.substr(1);
  // "|word|words" has lost its first bar, so this finds the one between the forms; `IsPlural` has
  // made sure that it exists.
  const std::size_t bar = forms.find('|');
  return std::string(singular ? forms.substr(0, bar) : forms.substr(bar + 1));
}

std::string Fill(const Placeholder& placeholder, std::int64_t number, const Culture& language) {
  if (placeholder.IsPlural()) return PluralForm(placeholder, language.IsSingular(number));
  // The width is the style without its colon: ":00" gives 2, so 7 becomes "07" and 123 stays
  // whole.
  if (placeholder.IsPadded()) return fmt::format("{:0{}}", number, placeholder.Style.size() - 1);
  if (placeholder.Style == GroupedStyle) return Culture::Current().FormatNumber(number);
  return std::to_string(number);
}

std::string Fill(const Placeholder& placeholder, const std::string& text, const Culture& language) {
  // Padding and grouping do not apply to text, which goes in unchanged.
  if (!placeholder.IsPlural()) return text;
  // A count may come already written out; one with separators in it is never singular.
  std::int64_t count = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, count);
  // All of the text must be digits, with an optional minus: "1" can be singular, while "1,234"
  // stops at the comma and an empty text fails, so both take the plural.
  return PluralForm(placeholder, error == std::errc() && end == last && language.IsSingular(count));
}

}  // namespace

std::string FormatPattern(std::string_view pattern, std::span<const TextArgument> arguments,
                          const Culture& language) {
  std::string text;
  Scan(
      pattern, [&](char letter) { text += letter; },
      [&](const Placeholder& placeholder) {
        const auto argument = std::ranges::find(arguments, placeholder.Name, &TextArgument::Name);
        if (argument == arguments.end()) {
          text += placeholder.Source;
          return;
        }
        // The argument's type picks the `Fill`, for a number or for text.
        text += std::visit([&](const auto& value) { return Fill(placeholder, value, language); },
                           argument->Content);
      });
  return text;
}

std::set<std::string> PatternArguments(std::string_view pattern) {
  std::set<std::string> names;
  if (!Scan(pattern, [](char) {}, [&](const Placeholder& placeholder) { names.emplace(placeholder.Name); })) {
    throw std::invalid_argument(fmt::format("Malformed placeholder in \"{}\"", pattern));
  }
  return names;
}

}  // namespace lorvane::inline engine
