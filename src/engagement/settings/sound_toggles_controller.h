// The side menu's switches for music and effects, which apply at once and are kept in the profile.
#pragma once

#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}
namespace lorvane::presentation {
class ImprovedToggle;
class MusicController;
class SfxController;
}  // namespace lorvane::presentation
namespace lorvane::hud {
struct NavigationDrawerExposer;
}

namespace lorvane::engagement {

class SoundTogglesController final : public AbstractController<> {
 private:
  void InitializeController() override;
  void Drive(presentation::ImprovedToggle& toggle, bool muted, Callback<void(bool)> setMuted);

  Inject<hud::NavigationDrawerExposer> drawer_{*this};
  Inject<data::UserData> userData_{*this};
  Inject<presentation::MusicController> music_{*this};
  Inject<presentation::SfxController> sfx_{*this};
};

}  // namespace lorvane::engagement
