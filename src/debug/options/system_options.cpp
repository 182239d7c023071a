/*
 * Supplies the console entries for navigation, sign-in, logs and device tests. Quick entries call
 * a service directly, while account deletion and the loading popup run as coroutines that are
 * handed to Tasks and not waited for. The pause token is the one piece of state kept between
 * presses: Pause fills it and Unpause hands it back. The popup to display is kept in the shared
 * panel values until DisplayPopup reads it.
 */
#include "debug/options/system_options.h"

#include <cstdlib>
#include <utility>

#include "backend/sign_in/auth_controller.h"
#include "data/profile/user_data.h"
#include "debug/options/panel_values.h"
#include "engagement/reminders/mobile_notification_controller.h"
#include "engagement/settings/support_mail.h"
#include "engagement/sign_in/ask_auth_popup.h"
#include "engine/core/container.h"
#include "foundation/settings/settings.h"
#include "hud/common_injectables.h"
#include "native/bridge/core_services.h"
#include "navigation/popups/messages/loading_popup.h"
#include "navigation/views/i_navigation_manager.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/device.h"
#include "platform/files.h"
#include "presentation/backgrounds/background_exposer.h"
#include "presentation/sound/music_controller.h"

namespace lorvane::debug {
namespace {

constexpr Seconds LoadingTime{4};

}  // namespace

void SystemOptions::Declare(OptionList& options) {
  options.Category("Navigation")
      .Action("Pause",
              [this] {
                // Takes a pause only when none is held. A second press would otherwise overwrite
                // the first token, and Unpause could then return only the later one.
                if (!pause_.IsValid()) pause_ = common_->NavigationManager->Pause("DebugOptions");
              })
      .Action("Unpause",
              [this] {
                // The exchange leaves an empty token behind as it hands over the old one, so a
                // repeated Unpause does nothing and Pause can be used again.
                if (pause_.IsValid()) common_->NavigationManager->TryToResume(std::exchange(pause_, {}));
              })
      .Action("LogPaused", [] {})
      .Variable("PopupToDisplay", navigation::PopupFlowEntityNames(), panel_->PopupToDisplay)
      .Action("DisplayPopup", [this] { DisplayPopup(panel_->PopupToDisplay); });

  options.Category("Authentication")
      .Action("SignOut",
              [this] {
                // Signing out needs a current user, but the restart happens either way.
                if (auth_->CurrentUser()) auth_->SignOut();
                authController_->Restart();
              })
      .Action("DeleteAccount", [this] { Tasks.Forget(DeleteAccount()); })
      .Action("ShowHomeAuthPopup", [this] { askAuthPopup_->ShowAskConnection(); })
      .Action("ResetAuthLaunchStep", [this] {
        // Cleared before the restart, so that the restarted controller finds the counter at 0.
        profile_->SetAuthenticationLaunchStepCounter(0);
        authController_->Restart();
      });

  options.Category("Logs")
      .Action("ShowAdReport", [this] { nativeServices_->ShowMediationDebugger(); })
      .Action("LogCurrentBackCommand", [] {})
      .Action("SendUserData", [this] {
        engagement::SendMail(*device_, {.Recipient = settings_->Get<std::string>("support_address"),
                                        .Subject = "User Data",
                                        .Body = profile_->GetJsonData()});
      });

  options.Category("Tests")
      .Action("FadeMusic", [this] { music_->FadeMusicToLow(10s); })
      .Action("EnableGreenScreen", [this] { background_->EnableGreenScreen(); })
      .Action("PlayFullScreenAd", [this] { PlayTestVideo(); })
      .Action("ScheduleNotificationIn30Seconds",
              [this] {
                notifications_->Schedule({.Identifier = 1,
                                          .Title = "Titre",
                                          .Text = "A test notification.",
                                          .Delay = 30s,
                                          .SmallIcon = "logo/notification"});
              })
      .Action("TestFatalError", [] { std::abort(); });
}

void SystemOptions::DisplayPopup(navigation::PopupFlowEntityId id) {
  // The loading popup goes its own way because it needs a token that is cancelled later to end it.
  if (id == navigation::PopupFlowEntityId::Loading) return Tasks.Forget(ShowLoadingForAWhile());
  const auto kinds = common_->Container->ResolveAll<navigation::PopupFlowEntity<>>();
  // Goes through the entities from the last resolved to the first and does not stop at a match, so
  // each one with this id is displayed. An id that none of them has shows nothing.
  for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
    if ((*kind)->Id() == id) (*kind)->Display();
  }
}

Task<> SystemOptions::ShowLoadingForAWhile() {
  // Linked to the controller's lifetime, so the popup's token is cancelled either after the four
  // seconds or when the controller ends, whichever comes first.
  const auto work = CancellationSource::Linked(Lifetime());
  loadingPopup_->DisplayWithNetworkDelay(work.Token());
  co_await Delay(LoadingTime, Lifetime());
  work.Cancel();
}

Task<> SystemOptions::DeleteAccount() {
  // The restart waits for the deletion to finish; if the deletion throws, the restart is not
  // reached.
  co_await authController_->DeleteAccount();
  authController_->Restart();
}

// The video is a file in the data folder, named after the path of its link.
void SystemOptions::PlayTestVideo() {
  const auto link = settings_->Get<std::string>("debug_video_url");
  const std::size_t host = link.find("://");
  // Starting after "://" keeps its two slashes from being taken for the start of the path. A link
  // without a scheme is searched from its beginning.
  const std::size_t path = link.find('/', host == std::string::npos ? 0 : host + 3);
  // Without a path the search gives npos, which substr would reject by throwing; limiting it to
  // the length gives an empty name instead.
  std::string name = link.substr(std::min(path, link.size()));
  // A path of /a/b.mp4 becomes ab.mp4. The leading slash has to go, since joining an absolute path
  // to the data folder would discard the folder.
  std::erase(name, '/');
  device_->OpenUrl("file://" + (files_->DataFolder() / name).string());
}

}  // namespace lorvane::debug
