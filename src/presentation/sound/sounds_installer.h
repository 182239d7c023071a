// Binds the music and the sound effects.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::presentation {

// For the root container.
void MusicInstaller(Container& container);
void SfxListInstaller(Container& container);

// For the game scene.
void SoundsInstaller(Container& container);

}  // namespace lorvane::presentation
