// A map that keeps its entries in the order they were added: hints are planned and reported in that order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lorvane::data {

// Searches linearly, which suits the few dozen words and cells of a board. Adding or removing an entry
// invalidates references and iterators: walk Keys() when the loop's body may do either.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The map has no such key");
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  // Adds the key, last, when it is missing.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries_.emplace_back(key, Value{}).second;
  }

  bool Remove(const Key& key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace lorvane::data
