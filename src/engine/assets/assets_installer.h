// Binds the packaged texts, pictures and sounds in the root container.
#pragma once

#include <memory>

#include "engine/audio/sound_device.h"

namespace lorvane::inline engine {

class Container;

// Localization, SoundMixer, Pictures, Sounds and Assets. Without a device, the game is silent.
void AssetsInstaller(Container& container, std::unique_ptr<ISoundDevice> device = nullptr);

}  // namespace lorvane::inline engine
