/*
 * Chooses the interstitial settings that apply at a player's level and answers whether a timed
 * placement may show. Get finds the settings; the other interstitial questions build on it, so a
 * player below the first entry gets a no to each. The Describe helpers only serve the text form.
 */
#include "native/ads/policy/ad_config.h"

#include <fmt/chrono.h>

#include "data/profile/user_data.h"

namespace lorvane::native {
namespace {

std::string_view Describe(bool flag) { return flag ? "True" : "False"; }

std::string Describe(const InterstitialPlacementFrequencyConfig& config) {
  return fmt::format("Enabled: {}, Frequency: {}", Describe(config.Enabled), config.Frequency);
}

std::string Describe(const InterstitialPlacementDurationConfig& config) {
  // Rounded to whole seconds, so that 15 s prints as 00:00:15 without a fraction.
  return fmt::format("Enabled: {}, Duration: {:%T}", Describe(config.Enabled),
                     std::chrono::round<std::chrono::seconds>(config.Duration));
}

}  // namespace

std::string InterstitialConfig::ToString() const {
  return fmt::format(
      "MinLevel: {}, Enabled: {}, PostGame: {}, PostDaily: {}, PostHome: {}, PlayDaily: {}, Resume: {}, "
      "CoffeeBreak: {}",
      MinLevel, Describe(Enabled), Describe(PostGame), Describe(PostDaily), Describe(PostHome),
      Describe(PlayDaily), Describe(Resume), Describe(CoffeeBreak));
}

AdConfig::AdConfig(int minInitLevel, std::vector<InterstitialConfig> configs)
    : minInitLevel_(minInitLevel), configs_(std::move(configs)) {}

AdConfig AdConfig::Standard() {
  constexpr int MinInitLevel = 3;
  constexpr InterstitialPlacementFrequencyConfig EveryGame{true, 1};
  const InterstitialConfig early{.MinLevel = 11,
                                 .Enabled = true,
                                 .PostGame = EveryGame,
                                 .PostDaily = EveryGame,
                                 .PostHome = EveryGame,
                                 .PlayDaily = EveryGame,
                                 .Resume = {true, 15s}};
  // The second stage copies the first and changes only the level and the coffee break.
  InterstitialConfig later = early;
  later.MinLevel = 64;
  later.CoffeeBreak = {true, 180s};
  return {MinInitLevel, {early, later}};
}

// Keeps the last entry whose MinLevel has been reached. With the standard entries, level 10 gets
// the default with everything off, levels 11 to 63 the first, and 64 onwards the second. The early
// break relies on the ascending order.
InterstitialConfig AdConfig::Get(const UserData& user) const {
  InterstitialConfig reached;
  for (const InterstitialConfig& config : configs_) {
    if (config.MinLevel > user.HighestUnlockedMainLevel.Value()) break;
    reached = config;
  }
  return reached;
}

bool AdConfig::BannerAdsEnabled(const UserData& user) { return user.HighestUnlockedLevel() > 0; }

bool AdConfig::CanShowResume(const UserData& user, Seconds elapsed) const {
  const auto resume = Get(user).Resume;
  // The limit itself counts: with 15 s configured, exactly 15 s is enough.
  return Allows(user, resume.Enabled) && elapsed >= resume.Duration;
}

bool AdConfig::CanShowCoffeeBreak(const UserData& user, Seconds elapsed) const {
  return CoffeeBreakEnabled(user) && elapsed >= Get(user).CoffeeBreak.Duration;
}

}  // namespace lorvane::native
