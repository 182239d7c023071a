// The stream of configurations. Readers keep the latest, which late subscribers get at once.
#pragma once

#include "foundation/remote_config/remote_config.h"
#include "foundation/streams/stream.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::inline foundation {

class IRemoteConfigStream : public IStream<RemoteConfigPtr> {};

// Binds the packaged default table and the stream that never makes a reader wait. Needs the cloud streams.
void RemoteConfigInstaller(Container& container);

}  // namespace lorvane::inline foundation
