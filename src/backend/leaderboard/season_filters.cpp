/*
 * Turns a season's condition text into filters and decides whether a client's own filters let it
 * in. The parser eats the text from the front through one shrinking view, so key, operator and
 * value have to be taken in that order. Matching then compares the two lists whole or checks the
 * season's conditions one by one.
 */
#include "backend/leaderboard/season_filters.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace lorvane::backend {

namespace {

constexpr std::string_view WordCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";

std::string_view Spelling(FilterOperator op) { return op == FilterOperator::Equals ? "=" : "!="; }

std::string_view Take(std::string_view& text, std::size_t length) {
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

std::string TakeWord(std::string_view& text) {
  return std::string(Take(text, text.find_first_not_of(WordCharacters)));
}

std::optional<FilterOperator> TakeOperator(std::string_view& text) {
  for (const FilterOperator op : {FilterOperator::Equals, FilterOperator::NotEquals}) {
    if (!text.starts_with(Spelling(op))) continue;
    Take(text, Spelling(op).size());
    return op;
  }
  return std::nullopt;
}

// Only a client's plain statements count: "country!=US" says nothing of where it is.
bool Satisfies(const Filter& client, const Filter& season) {
  // For a season with country!=FR, a client with country=US passes (false == false) and one with
  // country=FR does not. A client that states no country fails as well.
  return client.Operator == FilterOperator::Equals && client.Key == season.Key &&
         (client.Value == season.Value) == (season.Operator == FilterOperator::Equals);
}

}  // namespace

std::string Filter::ToString() const { return fmt::format("{}{}{}", Key, Spelling(Operator), Value); }

FilterCollection::FilterCollection(std::string_view text) {
  while (!text.empty()) {
    // Each pass takes at least one character, which ends the loop. "a=,b=c" loses its first
    // condition for want of a value and keeps b=c.
    Take(text, text.find_first_of(WordCharacters));
    std::string key = TakeWord(text);
    const auto op = TakeOperator(text);
    std::string value = TakeWord(text);
    if (op && !value.empty()) filters_.push_back({std::move(key), std::move(value), *op});
  }
}

bool FilterCollection::Matches(const std::vector<Filter>& clientFilters,
                               bool isStrictFilteringEnabled) const {
  // Order does not matter here, but repeats count. A season without filters takes only a client
  // without filters, while the loose check below lets every client in.
  if (isStrictFilteringEnabled) return std::ranges::is_permutation(filters_, clientFilters);
  return std::ranges::all_of(filters_, [&](const Filter& season) {
    return std::ranges::any_of(clientFilters,
                               [&](const Filter& client) { return Satisfies(client, season); });
  });
}

std::string FilterCollection::ToString() const {
  std::vector<std::string> texts;
  for (const Filter& filter : filters_) texts.push_back(filter.ToString());
  return fmt::format("[{}]", fmt::join(texts, ","));
}

}  // namespace lorvane::backend
