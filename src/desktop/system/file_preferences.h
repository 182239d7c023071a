// The preferences port, kept in "preferences.json" in the data folder.
#pragma once

#include "engine/core/json.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace lorvane::desktop {

// Answers reads from a JSON object in memory and makes changes there alone, so they are lost
// unless Save follows. It keeps only a reference to the files port, which must outlive it.
class FilePreferences final : public platform::IPreferences {
 public:
  explicit FilePreferences(platform::IFiles& files);

  bool HasKey(std::string_view key) const override { return values_.Contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const override { return values_[key].Or(fallback); }
  // Returns a string of its own, so the result stays valid when the key is changed or deleted
  // later.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
    return values_[key].Or(std::string(fallback));
  }

  void SetInt(std::string_view key, int value) override { values_.Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { values_.Set(key, value); }
  void DeleteKey(std::string_view key) override { values_.Erase(key); }

  void Save() override;

 private:
  platform::IFiles& files_;
  Json values_;
};

}  // namespace lorvane::desktop
