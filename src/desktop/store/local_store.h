// The desktop's test store: a sheet that charges nothing, with the habits of a real store.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::desktop {

// Binds platform::IStore.
void LocalStoreInstaller(Container& container);

}  // namespace lorvane::desktop
