/*
 * Keeps the latest remote configuration for the scene, and wraps coin flights and rewarded videos
 * in single calls. Initialize must have run and the stream must have sent a configuration before
 * Config can be used.
 */
#include "hud/common_injectables.h"

#include <stdexcept>

#include "contracts/ads/rewarded_video_streams.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "hud/flights/front_exposer.h"
#include "hud/header/header_exposer.h"
#include "hud/wallet/wallet_behaviour.h"

namespace lorvane::hud {

using presentation::AddCurrencyData;

void CommonInjectables::Initialize() {
  RemoteConfigStream->Subscribe([this](const RemoteConfigPtr& config) { config_ = config; })
      .AddTo(Disposable);
}

void CommonInjectables::Dispose() { Disposable.Dispose(); }

const IRemoteConfig& CommonInjectables::Config() const {
  // Throws instead of giving a default; HasConfig lets a caller ask first.
  if (!config_) throw std::logic_error("The remote configuration is read before the scene has started");
  return *config_;
}

// This one ends at the header's coin counter, the other at the counter it is given.
AddCurrencyData CommonInjectables::CoinFlight(Flight flight, int amount, const Target& from) const {
  return FrontExposer->CoinFlight(flight, amount, from, HeaderExposer->CoinsCounter());
}

AddCurrencyData CommonInjectables::CoinFlight(Flight flight, int amount, const Target& from,
                                              const WalletBehaviour& counter) const {
  return FrontExposer->CoinFlight(flight, amount, from, counter.Destination());
}

Task<bool> CommonInjectables::WatchRewardedVideo(const contracts::RewardedRequestData& request,
                                                 CancellationToken cancellation) const {
  // The wait for the outcome is set up before the request goes out, so an answer that comes at
  // once is not missed. Only outcomes of the same placement count.
  Task<bool> outcome = RewardedProcessCompletedStream->OutcomesOf(request.Placement).FirstAsync(cancellation);
  RewardedVideoRequestedStream->RewardedVideoRequested(request);
  return outcome;
}

}  // namespace lorvane::hud
