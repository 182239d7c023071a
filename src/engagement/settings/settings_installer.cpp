/*
 * Gathers the settings' bindings in one call: the two controllers are bound here, while the help
 * and language popups bring installers of their own.
 */
#include "engagement/settings/settings_installer.h"

#include "engagement/settings/help_popup.h"
#include "engagement/settings/language_popups.h"
#include "engagement/settings/sound_toggles_controller.h"
#include "engagement/settings/vibration_controller.h"
#include "foundation/binding.h"

namespace lorvane::engagement {

void SettingsInstaller(Container& container) {
  BindController<SoundTogglesController>(container);
  BindController<VibrationController>(container);
  HelpPopupInstaller(container);
  LanguagePopupsInstaller(container);
}

}  // namespace lorvane::engagement
