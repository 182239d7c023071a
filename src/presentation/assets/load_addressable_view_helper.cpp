/*
 * Loads a view while navigation is held, then hands it to the caller's delegate. The hold begins
 * at the call itself, before loading, and its release travels with the stream, to run once the
 * delegate has returned or thrown.
 */
#include "presentation/assets/load_addressable_view_helper.h"

#include "contracts/navigation/navigation_blocked_stream.h"
#include "contracts/navigation/navigation_pause.h"
#include "engine/core/log.h"
#include "presentation/assets/addressables_helper.h"

namespace lorvane::presentation {

Observable<Unit> LoadAddressableViewHelper::LoadAddressableViewAsync(LoadAddressableViewEvent request) {
  const Action release = request.BlockNavigation ? HoldNavigation(request.Address) : Action();
  return addressables_->InstantiateAssetAsync(request.Address, request.Parent)
      .Do([request, release](const Ref<SceneObject>& instance) {
        // A failed load is only logged here: the delegate still runs, with an empty handle, and
        // the release follows.
        if (!instance) log::Error("No object loaded for address {}", request.Address);
        try {
          request.PostLoadDelegate(instance);
        } catch (...) {
          release();
          throw;
        }
        release();
      })
      .AsUnit();
}

Action LoadAddressableViewHelper::HoldNavigation(const std::string& address) {
  navigationBlockedStream_->BlockNavigation(true);
  return [this, token = navigationManager_->Pause("LoadAddressableViewAsync " + address)]() mutable {
    if (!token.IsValid()) return;
    navigationBlockedStream_->BlockNavigation(false);
    // Emptying the stored token is what makes a second call return at the check above.
    navigationManager_->TryToResume(std::exchange(token, {}));
  };
}

}  // namespace lorvane::presentation
