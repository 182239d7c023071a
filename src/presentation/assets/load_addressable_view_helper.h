// Instantiates the template of a view or a popup, keeping the player where they are meanwhile.
#pragma once

#include <string>

#include "engine/core/inject.h"
#include "engine/core/observable.h"
#include "engine/scene/scene_object.h"

namespace lorvane::contracts {
class INavigationBlockedStream;
class INavigationPause;
}  // namespace lorvane::contracts

namespace lorvane::presentation {

class AddressablesHelper;

// The handle is empty when nothing could be loaded.
using PostLoadDelegate = Callback<void(const Ref<SceneObject>&)>;

struct LoadAddressableViewEvent {
  std::string Address;
  Ref<SceneObject> Parent;
  presentation::PostLoadDelegate PostLoadDelegate;
  bool BlockNavigation = true;
};

class ILoadAddressableViewHelper {
 public:
  virtual ~ILoadAddressableViewHelper() = default;

  // Subscribe once: only then is the post-load action run and navigation released.
  virtual Observable<Unit> LoadAddressableViewAsync(LoadAddressableViewEvent request) = 0;
};

class LoadAddressableViewHelper final : public Injectable, public ILoadAddressableViewHelper {
 public:
  Observable<Unit> LoadAddressableViewAsync(LoadAddressableViewEvent request) override;

 private:
  // Returns what undoes it; calling that again does nothing.
  Action HoldNavigation(const std::string& address);

  Inject<AddressablesHelper> addressables_{*this};
  Inject<contracts::INavigationBlockedStream> navigationBlockedStream_{*this};
  Inject<contracts::INavigationPause> navigationManager_{*this};
};

}  // namespace lorvane::presentation
