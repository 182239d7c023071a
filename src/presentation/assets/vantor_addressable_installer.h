// Binds loading by address for the game scene.
#pragma once

#include <string>

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::presentation {

struct AddressableAssetsList {
  std::string BadgesViewAddress = "BadgesViewContentExposer";
  std::string BadgesTutoViewAddress = "BadgesTutoViewContentExposer";
  std::string BadgesShareViewAddress = "BadgesShareViewContentExposer";
};

// A scene without navigation binds only an AddressablesHelper.
void VantorAddressableInstaller(Container& container);

}  // namespace lorvane::presentation
