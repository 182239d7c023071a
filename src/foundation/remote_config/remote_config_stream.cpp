/*
 * Loads the default table when the installer runs and binds it under the id by which the
 * configuration streams inject it.
 */
#include "foundation/remote_config/remote_config_stream.h"

#include "foundation/binding.h"
#include "foundation/remote_config/fetching_streams.h"

namespace lorvane::inline foundation {

void RemoteConfigInstaller(Container& container) {
  container.BindValue(LoadDefaultConfig()).WithId(DefaultConfigId);
  BindStream<RemoteConfigNoWaitStream, IRemoteConfigStream>(container);
}

}  // namespace lorvane::inline foundation
