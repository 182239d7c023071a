// The desktop's ad network: it always has a placeholder ready, unless a fault says otherwise.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "desktop/native/outbox.h"
#include "desktop/native/placeholders.h"

namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class Faults;
}

namespace lorvane::desktop {

class LocalAds {
 public:
  LocalAds(Outbox& outbox, Placeholders& placeholders, platform::Faults& faults, const Settings& settings);

  // Until then it shows nothing.
  void Start();
  // Announces what has become available or unavailable.
  void Update();

  bool IsAvailable(platform::AdFormat format) const;
  void Preload(platform::AdFormat format);
  platform::NativeStatus Show(platform::AdFormat format, const std::string& placement);
  // Nothing stops it.
  void SetBanner(std::optional<platform::BannerPosition> position);

 private:
  void Announce(platform::AdFormat format);
  void Fail(platform::AdFormat format, const std::string& placement, platform::AdShowFailReason reason,
            platform::AdCooldownKind cooldown = {});
  void Open(platform::AdFormat format, const std::string& placement);
  void EndVideo(const std::string& placement, bool watched);
  void ApplyBanner();

  Outbox& outbox_;
  Placeholders& placeholders_;
  platform::Faults& faults_;
  Seconds videoLength_;
  Seconds interstitialLength_;

  bool started_ = false;
  // For each format that has been preloaded, what the game was last told.
  std::map<platform::AdFormat, bool> announced_;
  std::optional<platform::AdFormat> showing_;
  std::optional<platform::BannerPosition> bannerPosition_;
  Subscription ad_;
  Subscription banner_;
};

}  // namespace lorvane::desktop
