/*
 * Binds the asset services and ties them together through the container: Sounds resolves the
 * mixer, and Assets resolves Pictures and Sounds.
 */
#include "engine/assets/assets_installer.h"

#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/assets/sounds.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/container.h"
#include "engine/core/packaged.h"
#include "engine/text/localization.h"

namespace lorvane::inline engine {

void AssetsInstaller(Container& container, std::unique_ptr<ISoundDevice> device) {
  container.BindFactory<Localization>([](Container&) {
    return std::make_shared<Localization>(LoadMergedJson(PackagedFolder() / "text"),
                                          LoadConfig("locales")["available"].List<std::string>());
  });
  // Built here rather than in a factory, as the device has a single owner and can be handed over
  // only once.
  container.BindInstance(std::make_shared<SoundMixer>(std::move(device)));
  container.Bind<Pictures>(PackagedFolder());
  container.BindFactory<Sounds>(
      [](Container& c) { return std::make_shared<Sounds>(PackagedFolder(), c.Resolve<SoundMixer>()); });
  container.BindFactory<Assets>(
      [](Container& c) { return std::make_shared<Assets>(c.Resolve<Pictures>(), c.Resolve<Sounds>()); });
}

}  // namespace lorvane::inline engine
