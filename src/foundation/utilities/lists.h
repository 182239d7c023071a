// Picking from, shuffling and ordering indexed lists.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/core/random.h"

namespace lorvane::inline foundation {

// A copy of an element with the position it had when picked; later changes to the list do not
// reach it.
template <class T>
struct Indexed {
  std::size_t Index;
  T Item;

  bool operator==(const Indexed&) const = default;
};

// Takes one draw for each element.
template <std::ranges::random_access_range List>
void Shuffle(List& list, Random& random) {
  // Fills the list from the back: each pick comes from the first `left` elements, the last of them
  // included, and its new place is then final. Three elements draw from 3, 2 and 1.
  for (std::size_t left = std::size(list); left > 0; --left) {
    std::ranges::swap(list[random.Index(left)], list[left - 1]);
  }
}

// A list of one takes no draw.
template <std::ranges::random_access_range List>
std::optional<Indexed<std::ranges::range_value_t<List>>> GetRandomWithIndex(const List& list,
                                                                            Random& random) {
  if (std::empty(list)) return std::nullopt;
  const std::size_t index = std::size(list) == 1 ? 0 : random.Index(std::size(list));
  return {{index, list[index]}};
}

// Where an item belongs in an ascending list: after an equal last element, otherwise before an equal one.
template <std::ranges::random_access_range List>
std::size_t GetSortedIndex(const List& list, const std::ranges::range_value_t<List>& item) {
  // In {1, 3, 3} a new 3 gets index 3, the end; in {1, 3, 5} it gets index 1, before its equal.
  if (std::empty(list) || !(item < list.back())) return std::size(list);
  return static_cast<std::size_t>(std::lower_bound(list.begin(), list.end(), item) - list.begin());
}

// The list must already be ascending, and stays so.
template <std::ranges::random_access_range List>
void AddSorted(List& list, std::ranges::range_value_t<List> item) {
  const auto index = static_cast<std::ptrdiff_t>(GetSortedIndex(list, item));
  list.insert(list.begin() + index, std::move(item));
}

// The kind of extreme, and which of several equal elements is taken.
enum class Extreme { FirstMaximum, FirstMinimum, LastMinimum };

template <std::ranges::random_access_range List>
Indexed<std::ranges::range_value_t<List>> GetExtreme(const List& list, Extreme wanted) {
  if (std::empty(list)) throw std::invalid_argument("self is empty");
  // The candidate lies after the best so far, so a strict comparison keeps the first of equals and
  // the negated one moves on to the last. In {2, 1, 1}, FirstMinimum gives index 1 and LastMinimum
  // index 2.
  const auto beats = [wanted](const auto& candidate, const auto& best) {
    if (wanted == Extreme::FirstMaximum) return best < candidate;
    return wanted == Extreme::FirstMinimum ? candidate < best : !(best < candidate);
  };
  std::size_t best = 0;
  for (std::size_t i = 1; i < std::size(list); ++i) {
    if (beats(list[i], list[best])) best = i;
  }
  return {best, list[best]};
}

}  // namespace lorvane::inline foundation
