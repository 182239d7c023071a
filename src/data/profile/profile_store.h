// The profile's dictionary: typed reads and writes over a JSON object, and whether it needs saving.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace lorvane::data {

using IntegerList = std::vector<std::int64_t>;
using TextList = std::vector<std::string>;

// T is bool, std::int64_t, int (the stored number's low 32 bits), std::string, IntegerList, TextList or
// DateTime (stored as days since 1970). Keys that this version does not know are kept as they are.
class ProfileStore {
 public:
  ProfileStore(const ProfileStore&) = delete;
  ProfileStore& operator=(const ProfileStore&) = delete;

  // A value of another kind reads as if it were missing, and is logged the first time; but a number with a
  // decimal point reads as its whole part where an integer is asked for.
  template <class T>
  T GetValue(std::string_view key, T defaultValue = {}) const;
  // Marks the profile dirty, even when the value is the same.
  template <class T>
  void SetValue(std::string_view key, const T& value);

  bool HasKey(std::string_view key) const { return values_.Contains(key); }
  void RemoveKey(std::string_view key);
  // Like RemoveKey, but leaves a clean profile clean.
  void DeleteSaveKey(std::string_view key);

  const Json& Values() const { return values_; }
  std::string GetJsonData() const { return values_.Dump(); }

  bool IsDirty() const { return dirty_; }
  // Asks for the profile to be written at the end of the frame.
  void Flush() { dirty_ = true; }

 protected:
  // Anything but an object gives an empty dictionary.
  explicit ProfileStore(Json values);
  ~ProfileStore() = default;

  void MarkClean() { dirty_ = false; }

 private:
  void ReportWrongKind(std::string_view key) const;

  Json values_;
  bool dirty_ = false;
  mutable std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace lorvane::data
