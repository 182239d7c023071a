/*
 * Registers the avatar services in a container: the configuration as a ready value, the player's
 * record through a factory, then the chest controller and the avatar view.
 */
#include "collections/avatars/avatar_installer.h"

#include "collections/avatars/avatar_controller.h"
#include "collections/avatars/avatar_save.h"
#include "collections/avatars/avatar_view_entity.h"
#include "data/profile/serialized_user_data.h"
#include "engine/core/json_reader.h"
#include "engine/core/packaged.h"
#include "foundation/binding.h"
#include "platform/crypto.h"

namespace lorvane::collections {

void AvatarInstaller(Container& container) {
  container.BindValue(AvatarConfiguration::Read(LoadConfig("avatars")));
  // Bound under the interface, so users of IAvatarUserData do not depend on AvatarSave. The
  // serialized data and the crypto service must be resolvable by the time the factory runs.
  container.BindFactory<AvatarSave, IAvatarUserData>([](Container& c) {
    return std::make_shared<AvatarSave>(c.Resolve<data::IAvatarUserDataSerialized>(),
                                        c.Resolve<platform::ICrypto>());
  });
  BindController<AvatarController>(container);
  AvatarViewInstaller(container);
}

}  // namespace lorvane::collections
