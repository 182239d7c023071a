/*
 * Plays the part of an ad network with placeholders, answering through events in the outbox. A
 * format has to be preloaded before it can be shown, and nothing is available before Start. Show
 * either posts a failure or opens the ad; when the ad ends, its callback frees the screen and
 * posts the closing events. Update compares what the game was last told with what now holds, so a
 * changed fault or a closed ad is announced at the next pump.
 */
#include "desktop/native/local_ads.h"

#include "foundation/settings/settings.h"
#include "platform/faults.h"
#include "platform/native/event_encoding.h"

namespace lorvane::desktop {
namespace {

using platform::AdFormat;
using platform::AdShowFailReason;
using platform::ByteOf;
using platform::EncodeEvent;
namespace events = platform::events;

constexpr std::string_view Target = "ads";
constexpr platform::NativeStatus Refused = -1;
constexpr int LateGrantPumps = 5;

}  // namespace

LocalAds::LocalAds(Outbox& outbox, Placeholders& placeholders, platform::Faults& faults,
                   const Settings& settings)
    : outbox_(outbox),
      placeholders_(placeholders),
      faults_(faults),
      videoLength_(settings.Get<int>("ad_video_seconds")),
      interstitialLength_(settings.Get<int>("ad_interstitial_seconds")) {
  faults_.Declare(Target, {"no-fill", "show-fails", "refuse", "no-grant", "late-grant"});
}

void LocalAds::Start() {
  started_ = true;
  outbox_.Post(EncodeEvent(events::AdSdkReadyEventT{}));
  ApplyBanner();
}

void LocalAds::Update() {
  for (const auto& [format, available] : announced_) {
    // Announce assigns to the key that the loop stands on and adds none, so the walk over the map
    // stays valid.
    if (available != IsAvailable(format)) Announce(format);
  }
}

bool LocalAds::IsAvailable(AdFormat format) const {
  return started_ && announced_.contains(format) && showing_ != format && !faults_.Is(Target, "no-fill");
}

// Answered even when nothing has changed: the game may not have been listening the last time.
void LocalAds::Preload(AdFormat format) {
  // IsAvailable demands an entry, so it must exist before Announce asks. An entry that is already
  // there is kept.
  announced_.emplace(format, false);
  Announce(format);
}

void LocalAds::Announce(AdFormat format) {
  const bool available = announced_[format] = IsAvailable(format);
  outbox_.Post(
      EncodeEvent(events::AdAvailabilityChangedEventT{.format = ByteOf(format), .available = available}));
}

platform::NativeStatus LocalAds::Show(AdFormat format, const std::string& placement) {
  // The one outcome told by the return value alone. The other failures return Ok and arrive as an
  // event.
  if (faults_.Is(Target, "refuse")) return Refused;
  if (!started_) {
    Fail(format, placement, AdShowFailReason::NotInitialized);
  } else if (showing_) {
    // Tested before availability, because IsAvailable rules out only the format on screen: a
    // rewarded video leaves a preloaded interstitial available.
    Fail(format, placement, AdShowFailReason::CooldownNotReached,
         platform::AdCooldownKind::AnotherAdOnScreen);
  } else if (!IsAvailable(format)) {
    Fail(format, placement, AdShowFailReason::NoAdAvailable);
  } else if (faults_.Is(Target, "show-fails")) {
    Fail(format, placement, AdShowFailReason::SdkError);
  } else {
    Open(format, placement);
  }
  return platform::native_status::Ok;
}

void LocalAds::Fail(AdFormat format, const std::string& placement, AdShowFailReason reason,
                    platform::AdCooldownKind cooldown) {
  outbox_.Post(EncodeEvent(events::AdShowFailedEventT{.format = ByteOf(format),
                                                      .placement = placement,
                                                      .reason = ByteOf(reason),
                                                      .cooldown_kind = ByteOf(cooldown)}));
}

void LocalAds::Open(AdFormat format, const std::string& placement) {
  const bool video = format == AdFormat::Rewarded;
  showing_ = format;
  outbox_.Post(video ? EncodeEvent(events::RewardedOpenedEventT{.placement = placement})
                     : EncodeEvent(events::InterstitialOpenedEventT{.placement = placement}));
  // With showing_ set, this announces the format as unavailable. Once the ad has ended, Update
  // finds the difference and announces it again.
  Announce(format);

  const auto end = [this, video, placement](bool ranToItsEnd) {
    showing_.reset();
    ad_.Dispose();
    if (video) return EndVideo(placement, ranToItsEnd);
    outbox_.Post(EncodeEvent(events::InterstitialClosedEventT{.placement = placement}));
  };
  ad_ = placeholders_.ShowAd(format, placement, video ? videoLength_ : interstitialLength_, end);
}

void LocalAds::EndVideo(const std::string& placement, bool watched) {
  if (watched && !faults_.Is(Target, "no-grant")) {
    // A late grant skips 5 deliveries and arrives in the sixth, while the closing event below goes
    // out in the first. Otherwise the grant comes just before the closing.
    outbox_.Post(EncodeEvent(events::RewardGrantedEventT{.placement = placement, .amount = 1}),
                 faults_.Is(Target, "late-grant") ? LateGrantPumps : 0);
  }
  outbox_.Post(EncodeEvent(events::RewardedClosedEventT{.placement = placement}));
}

void LocalAds::SetBanner(std::optional<platform::BannerPosition> position) {
  bannerPosition_ = position;
  ApplyBanner();
}

void LocalAds::ApplyBanner() {
  // Read before the disposal below, which would make every banner look hidden.
  const bool wasVisible = !banner_.IsDisposed();
  const bool visible = started_ && bannerPosition_;
  banner_.Dispose();
  if (visible) {
    banner_ = placeholders_.ShowBanner(*bannerPosition_, [this] {
      outbox_.Post(EncodeEvent(events::AdClickedEventT{.format = ByteOf(AdFormat::Banner)}));
    });
  }
  // Moving a banner from top to bottom replaces the placeholder but posts nothing, since it was
  // visible before and after.
  if (visible != wasVisible)
    outbox_.Post(EncodeEvent(events::BannerVisibilityChangedEventT{.visible = visible}));
}

}  // namespace lorvane::desktop
