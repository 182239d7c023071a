// From which level on each interstitial may show, and how often.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/seconds.h"

namespace lorvane::data {
// The settings below are plain values whose defaults switch everything off. AdConfig holds a list
// of them by level and looks up the player's entry anew at each question, so an answer follows the
// level without any cached state. A placement is allowed only if both its own switch and the
// entry's general one are on.
class UserData;
}

namespace lorvane::native {

struct InterstitialPlacementFrequencyConfig {
  bool Enabled = false;
  // In games.
  std::uint32_t Frequency = 0;
};

// For placements that depend on time passed instead of games played.
struct InterstitialPlacementDurationConfig {
  bool Enabled = false;
  Seconds Duration{};
};

// One stage of the list: it applies from MinLevel until the next entry's MinLevel, and replaces
// the former stage entirely instead of adding to it.
struct InterstitialConfig {
  int MinLevel = 0;
  bool Enabled = false;
  InterstitialPlacementFrequencyConfig PostGame, PostDaily, PostHome, PlayDaily;
  InterstitialPlacementDurationConfig Resume, CoffeeBreak;

  std::string ToString() const;
};

class AdConfig {
 public:
  using UserData = data::UserData;

  // `configs` are in ascending MinLevel.
  AdConfig(int minInitLevel, std::vector<InterstitialConfig> configs);
  static AdConfig Standard();

  int MinInitLevel() const { return minInitLevel_; }
  // The one for the player's highest main level. Before the first, everything is off.
  InterstitialConfig Get(const UserData& user) const;

  // Needs no entry of the list, so banners can be on while interstitials are still off.
  static bool BannerAdsEnabled(const UserData& user);
  bool InterstitialAdsEnabled(const UserData& user) const { return Get(user).Enabled; }

  bool PostHomeEnabled(const UserData& user) const { return Allows(user, Get(user).PostHome.Enabled); }
  bool PlayDailyEnabled(const UserData& user) const { return Allows(user, Get(user).PlayDaily.Enabled); }
  bool PostDailyEnabled(const UserData& user) const { return Allows(user, Get(user).PostDaily.Enabled); }
  bool PostGameEnabled(const UserData& user) const { return Allows(user, Get(user).PostGame.Enabled); }
  bool CoffeeBreakEnabled(const UserData& user) const { return Allows(user, Get(user).CoffeeBreak.Enabled); }
  // The frequencies don't look at the switches; ask the matching Enabled method first.
  std::uint32_t PostDailyFrequency(const UserData& user) const { return Get(user).PostDaily.Frequency; }
  std::uint32_t PostGameFrequency(const UserData& user) const { return Get(user).PostGame.Frequency; }

  bool CanShowResume(const UserData& user, Seconds elapsed) const;
  bool CanShowCoffeeBreak(const UserData& user, Seconds elapsed) const;

 private:
  // Takes the placement's own switch, already looked up, and adds the general one.
  bool Allows(const UserData& user, bool placementEnabled) const {
    return placementEnabled && InterstitialAdsEnabled(user);
  }

  int minInitLevel_;
  std::vector<InterstitialConfig> configs_;
};

}  // namespace lorvane::native
