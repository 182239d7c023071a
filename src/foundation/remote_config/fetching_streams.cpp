/*
 * Builds a chain that sets the service's defaults, fetches and activates, and emits a new
 * configuration object for each activation. The derived streams differ only in whether the
 * previously fetched values are activated first and whether the defaults are emitted ahead of
 * everything.
 */
#include "foundation/remote_config/fetching_streams.h"

#include "engine/core/log.h"
#include "foundation/debug_build.h"
#include "foundation/remote_config/fetched_remote_config.h"

namespace lorvane::inline foundation {

Observable<RemoteConfigPtr> RemoteConfigStream::GetStream(PreviousFetch previous) {
  const auto fetched = [this]() -> RemoteConfigPtr {
    return std::make_shared<FetchedRemoteConfig>(service_.Shared(), *defaultConfig_);
  };
  const auto fallBack = [this](const std::exception_ptr& error) {
    log::Error("[RemoteConfig] Error set default");
    log::Exception(error);
    return Observable<RemoteConfigPtr>::Return(Defaults());
  };
  // Switch drops the steps begun for an earlier app value when the app stream emits again. Catch
  // stands last, so it covers a failure in the steps above it and ends the whole stream.
  return appStream_->Select([this, previous] { return Activations(previous); })
      .Switch()
      .Select(fetched)
      .Catch(fallBack);
}

RemoteConfigPtr RemoteConfigStream::Defaults() const {
  return std::make_shared<DefaultConfigImpl>(*defaultConfig_);
}

Observable<Unit> RemoteConfigStream::Activations(PreviousFetch previous) {
  using Step = Observable<Unit>;
  const Seconds cacheExpiration = IsDebugBuild ? Seconds::zero() : service_->DefaultCacheExpiration();
  const Step setDefaults = Step::FromTask([this] { return service_->SetDefaultsAsync(*defaultConfig_); });
  const Step fetch =
      Step::FromTask([this, cacheExpiration] { return service_->FetchAsync(cacheExpiration); });
  const Step activate = Step::FromTask([this] { return service_->ActivateAsync(); });

  const Step renew = fetch.SelectMany([activate] { return activate; });
  // With Activate there are two activations, hence two configurations: the old fetch's, then the
  // new one's. Concat starts the fetch only after the first activation completes.
  const Step activations = previous == PreviousFetch::Activate ? activate.Concat(renew) : renew;
  return setDefaults.SelectMany([activations] { return activations; });
}

void RemoteConfigNoWaitStream::OnInjected() {
  SetObservable(GetStream(PreviousFetch::Activate).StartWith(Defaults()));
}

void RemoteConfigWaitOldFetchAndReloadStream::OnInjected() {
  SetObservable(GetStream(PreviousFetch::Activate));
}

void RemoteConfigWaitNewRemoteStream::OnInjected() { SetObservable(GetStream(PreviousFetch::Skip)); }

}  // namespace lorvane::inline foundation
