/*
 * Registers the asset helper, the list of badge view addresses with its default values, and the
 * view loader together with its interface.
 */
#include "presentation/assets/vantor_addressable_installer.h"

#include "engine/core/container.h"
#include "presentation/assets/addressables_helper.h"
#include "presentation/assets/load_addressable_view_helper.h"

namespace lorvane::presentation {

void VantorAddressableInstaller(Container& container) {
  container.Bind<AddressablesHelper>();
  container.BindValue(AddressableAssetsList{});
  container.Bind<LoadAddressableViewHelper, ILoadAddressableViewHelper>();
}

}  // namespace lorvane::presentation
