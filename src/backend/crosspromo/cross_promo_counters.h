// What this device has seen of the current campaign. Every change is saved at once.
#pragma once

#include <optional>
#include <string_view>

namespace lorvane::platform {
class IPreferences;
}

namespace lorvane::backend {

class CrossPromoCounters {
 public:
  explicit CrossPromoCounters(platform::IPreferences& preferences) : preferences_(preferences) {}

  std::optional<int> GetStoredConfigId() const;
  // Another id than the stored one forgets everything about the old campaign.
  void SetStoredConfigId(int id);

  int GetStoredDisplayCount() const;
  void IncrementStoredDisplayCount();

  std::optional<int> GetStoredClickedConfigId() const;
  void SetStoredClickedConfigId(int id);

  // This device's draw for the campaign's audience, from 0 to 1.
  std::optional<float> GetStoredDisplayChance() const;
  void SetStoredDisplayChance(float chance);

 private:
  std::optional<int> Read(std::string_view key) const;
  void Write(std::string_view key, int value);

  platform::IPreferences& preferences_;
};

}  // namespace lorvane::backend
