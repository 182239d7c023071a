/*
 * Binds the music addresses, the list of effects and the two sound controllers into the container
 * that the caller passes.
 */
#include "presentation/sound/sounds_installer.h"

#include "engine/assets/sounds.h"
#include "engine/core/packaged.h"
#include "foundation/binding.h"
#include "presentation/sound/music_controller.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::presentation {

void MusicInstaller(Container& container) {
  const JsonReader music = LoadConfig("music");
  // Both values are strings, so only the id tells them apart.
  for (const char* id : {"Game", "Menu"}) container.BindValue(music.Get<std::string>(id)).WithId(id);
  BindController<MusicController>(container);
}

void SfxListInstaller(Container& container) {
  container.BindFactory<SfxList>([](Container& c) {
    // Sounds comes from the container handed to the factory, as the lambda captures nothing.
    return std::make_shared<SfxList>(SfxList::Read(LoadConfig("sfx_list"), c.Resolve<Sounds>()));
  });
}

void SoundsInstaller(Container& container) { BindController<SfxController>(container); }

}  // namespace lorvane::presentation
