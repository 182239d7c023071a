/*
 * Ties the side menu's vibration switch to the profile's mute flag, and turns newly found words
 * into a vibration of the device.
 */
#include "engagement/settings/vibration_controller.h"

#include "contracts/level/level_streams.h"
#include "data/profile/user_data.h"
#include "hud/screens/navigation_drawer_exposer.h"
#include "platform/device.h"

namespace lorvane::engagement {

void VibrationController::InitializeController() {
  // The switch is the inverse of the stored flag: muted means off.
  drawer_->VibrationsToggle->SetSelected(!userData_->HapticFeedbackMuted());
  drawer_->VibrationsToggle->AsObservable()
      .Subscribe([this](bool wanted) { userData_->SetHapticFeedbackMuted(!wanted); })
      .AddTo(Disposable);

  // The conditions are tested again for each word, so a change of the switch counts from the next
  // word on.
  foundWordStream_->Where([this] { return IsHapticAvailable() && !userData_->HapticFeedbackMuted(); })
      .Select(&data::FoundWordData::ValidationStatus)
      .Where(data::IsNewFoundWord)
      .Subscribe([this] { device_->Vibrate(platform::VibrateId::Success); })
      .AddTo(Disposable);
}

}  // namespace lorvane::engagement
