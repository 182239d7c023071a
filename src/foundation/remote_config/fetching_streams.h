// The ways of fetching the remote configuration. Each fetches once, from its first subscription.
#pragma once

#include "foundation/cloud/cloud_streams.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "foundation/streams/stream_bases.h"
#include "platform/cloud/cloud_remote_config.h"

namespace lorvane::inline foundation {

class RemoteConfigStream : public RepeatableStream<IRemoteConfigStream> {
 protected:
  enum class PreviousFetch { Activate, Skip };

  // A configuration after each activation. A failure is logged and gives the defaults, then nothing more.
  Observable<RemoteConfigPtr> GetStream(PreviousFetch previous);
  RemoteConfigPtr Defaults() const;

 private:
  Observable<Unit> Activations(PreviousFetch previous);

  Inject<ICloudAppStream> appStream_{*this};
  Inject<platform::ICloudRemoteConfig> service_{*this};
  Inject<Json> defaultConfig_{*this, DefaultConfigId};
};

// The defaults at once, then the previous run's values, then the new ones.
class RemoteConfigNoWaitStream final : public RemoteConfigStream {
  void OnInjected() override;
};

// The previous run's values, then the new ones.
class RemoteConfigWaitOldFetchAndReloadStream final : public RemoteConfigStream {
  void OnInjected() override;
};

// Only the new values.
class RemoteConfigWaitNewRemoteStream final : public RemoteConfigStream {
  void OnInjected() override;
};

}  // namespace lorvane::inline foundation
