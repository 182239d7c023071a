/*
 * Opens the device's share sheet with a localized recommendation of the game. A call to Share on
 * the stream reaches the controller's subscription, which plays the click and calls
 * OpenNativeShare. The installer binds both ends.
 */
#include "engagement/sharing/native_share_controller.h"

#include "engine/text/localization.h"
#include "foundation/binding.h"
#include "foundation/settings/settings.h"
#include "hud/common_injectables.h"
#include "navigation/popups/messages/message_popups.h"
#include "platform/device.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::engagement {
namespace {

class NativeShareStream final : public SubjectStream<INativeShareStream> {
 public:
  // The event carries no data; the controller puts the message together itself.
  void Share() override { OnNext({}); }
};

}  // namespace

void NativeShareController::InitializeController() {
  nativeShareStream_
      ->Subscribe([this] {
        common_->SfxController->PlayClick();
        OpenNativeShare();
      })
      .AddTo(Disposable);
}

void NativeShareController::OpenNativeShare() {
  // The iOS link is the first argument and the other store's link the second, an order that the
  // placeholders of the translated text depend on.
  const LocalizedString body = Text("Share/Body", settings_->Get<std::string>("ios_store_url"),
                                    settings_->Get<std::string>("store_url"));
  const auto result = device_->Share(localization_->Get(Text("Share/Subject")), localization_->Get(body));
  // A copy gives no sign of itself on screen, so the player is told of it. Other results pass
  // without a message.
  if (result == platform::ShareResult::Copied) {
    common_->SimpleNormalMessagePopupEntity->DisplayMessage(Text("Share/Copied"));
  }
}

void NativeShareInstaller(Container& container) {
  BindStream<NativeShareStream, INativeShareStream>(container);
  BindController<NativeShareController>(container);
}

}  // namespace lorvane::engagement
