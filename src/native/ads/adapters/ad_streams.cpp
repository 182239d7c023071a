/*
 * Turns the native library's callbacks into typed streams on the main thread. Closing an ad feeds
 * both its shown and its hidden stream, while a failure to show feeds the hidden one alone, with
 * an error attached. Most streams are plain shared views; the initialized one keeps its signal for
 * late subscribers.
 */
#include "native/ads/adapters/ad_streams.h"

#include <array>

#include "native/ads/bind_shared_stream.h"
#include "native/bridge/core_services.h"

namespace lorvane::native {
namespace {

std::string NameOf(AdShowFailReason reason) {
  // The order must follow the values of AdShowFailReason, which serve as the index.
  constexpr std::array Names{"CooldownNotReached", "NoAdAvailable", "NotInitialized", "PolicyBlocked",
                             "SdkError"};
  const auto index = static_cast<std::size_t>(reason);
  // A reason beyond the table is given as its number, so 7 would read "7".
  return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(reason));
}

Observable<AdInfo> Shown(const NativeEvent<std::string>& closed) {
  return closed.OnMainThread().Select([](const std::string& placement) { return AdInfo{placement}; });
}

Observable<AdHidden> Hidden(const NativeEvent<std::string>& closed,
                            const NativeEvent<AdShowFailedPayload>& failed, AdFormat format) {
  // The failure event is common to all formats; without this filter a failed interstitial would
  // also end a rewarded video.
  const auto failures =
      failed.OnMainThread()
          .Where([format](const AdShowFailedPayload& failure) { return failure.Format == format; })
          .Select([](const AdShowFailedPayload& failure) {
            const AdInfo info{failure.Placement};
            return AdHidden{info, AdError{info, NameOf(failure.Reason)}};
          });
  // A plain close leaves Error empty, which is how subscribers tell it from a failure.
  return Shown(closed).Select([](const AdInfo& info) { return AdHidden{info}; }).Merge(failures);
}

class InitializedStream final : public IAdInitializedStream, public IDisposable {
 public:
  explicit InitializedStream(const NativeEvent<Unit>& ready) {
    // Replay holds the latest signal for those who subscribe after it has come.
    const auto latest = ready.OnMainThread().Replay(1);
    // Connected at once instead of at the first subscriber, or a signal that comes before anyone
    // listens would be lost.
    connection_ = latest.Connect();
    // Take(1) is applied for each subscriber, so a repeated ready event doesn't reach one twice.
    Expose(latest.Take(1).Untyped());
  }

  void Dispose() override { connection_.Dispose(); }

 private:
  Subscription connection_;
};

// The source is already made, so the factory ignores the container it is given.
template <class Interface>
void BindEvents(Container& container, const Observable<typename Interface::ValueType>& source) {
  BindSharedStream<Interface>(container, [source](Container&) { return source; });
}

}  // namespace

std::string ToString(const AdInfo& info) { return "Placement: " + info.Placement; }

std::string ToString(const AdError& error) {
  // ErrorInfo and CodeString are left blank, as AdError has no field for them.
  return fmt::format("AdInfo: {}, Error: {}, ErrorInfo: , Code: {}, CodeString: ", ToString(error.AdInfo),
                     error.Error, error.Code);
}

std::string ToString(const AdHidden& hidden) {
  return fmt::format("({}, {})", ToString(hidden.Info), hidden.Error ? ToString(*hidden.Error) : "");
}

void AdStreamsInstaller(Container& container) {
  const NativeEvents& events = container.Resolve<CoreServices>().Events();
  // Bound apart from the others, because this stream owns a connection that it must dispose.
  container.Bind<InitializedStream, IAdInitializedStream>(events.AdSdkReady);
  BindEvents<IAdBannerClickedStream>(container, events.BannerClicked.OnMainThread());

  BindEvents<IAdInterstitialShownStream>(container, Shown(events.InterstitialClosed));
  BindEvents<IAdInterstitialHiddenStream>(
      container, Hidden(events.InterstitialClosed, events.AdShowFailed, AdFormat::Interstitial));

  BindEvents<IAdRewardedShownStream>(container, Shown(events.RewardedClosed));
  BindEvents<IAdRewardedHiddenStream>(container,
                                      Hidden(events.RewardedClosed, events.AdShowFailed, AdFormat::Rewarded));
  // Completion follows the grant and not the close, so a video closed without a grant appears only
  // as shown and hidden.
  BindEvents<IAdRewardedCompletedStream>(
      container, events.RewardGranted.OnMainThread().Select(
                     [](const RewardGrantedPayload& grant) { return AdInfo{grant.Placement}; }));
  // Carries false as well as true: subscribers also hear when a rewarded ad stops being available.
  BindEvents<IAdRewardedReadyStream>(container, events.AdAvailabilityChanged.OnMainThread()
                                                    .Where([](const AdAvailabilityPayload& change) {
                                                      return change.Format == AdFormat::Rewarded;
                                                    })
                                                    .Select(&AdAvailabilityPayload::Available));
}

}  // namespace lorvane::native
