#include "shell/root_installer.h"

#include "backend/backend_installer.h"
#include "contracts/relays.h"
#include "foundation/back_key/native_back_stream.h"
#include "foundation/binding.h"
#include "foundation/cloud/cloud_streams.h"
#include "foundation/frame_pace/frame_pace_controller.h"
#include "foundation/io/io_service.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "foundation/scene_loading/single_scene_loader_controller.h"
#include "presentation/sound/sounds_installer.h"

namespace lorvane::shell {

void RootInstaller(Container& container) {
  CloudStreamsInstaller(container);
  IoInstaller(container);
  BindController<FramePaceController, IFramePace>(container);
  RemoteConfigInstaller(container);
  SceneLoaderInstaller(container);
  BindStream<NativeBackStream, INativeBackStream>(container);
  contracts::RootRelaysInstaller(container);
  backend::BackendInstaller(container);
  presentation::MusicInstaller(container);
  presentation::SfxListInstaller(container);
}

}  // namespace lorvane::shell
