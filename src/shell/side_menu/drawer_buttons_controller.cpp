/*
 * Ties the side menu's buttons to what they start, and decides which of them are visible. Every
 * button goes through OnTap, which plays the click, closes the drawer and then runs the action.
 * Visibility is settled at different times: the account block and the version line at
 * initialisation, the connect button with each remote config, and the other conditional buttons at
 * each opening of the drawer. Buttons without a condition, such as shop and language, are left as
 * they were built.
 */
#include "shell/side_menu/drawer_buttons_controller.h"

#include "backend/achievements/i_games_service_controller.h"
#include "contracts/ads/ad_service.h"
#include "data/profile/user_data.h"
#include "engagement/rating/rate_application_stream.h"
#include "engagement/settings/help_popup.h"
#include "engagement/settings/language_popups.h"
#include "engagement/sharing/native_share_controller.h"
#include "engagement/sign_in/ask_auth_popup.h"
#include "engine/core/packaged.h"
#include "engine/text/localization.h"
#include "engine/text/localized_label.h"
#include "foundation/debug_build.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "foundation/result.h"
#include "foundation/settings/settings.h"
#include "foundation/utilities/urls.h"
#include "hud/screens/navigation_drawer_exposer.h"
#include "native/bridge/core_services.h"
#include "navigation/views/i_navigation_manager.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/device.h"
#include "presentation/sound/sfx_controller.h"
#include "shell/side_menu/drawer_lines.h"
#include "shell/side_menu/navigation_drawer_controller.h"
#include "shell/system_popups/delete_account_popups.h"

namespace lorvane::shell {
namespace {

using contracts::ViewEntityId;

constexpr std::string_view ApplicationName = "Lorvane";
constexpr std::string_view GameFeedbackSettingsButtonEnabled = "game_feedback_settings_button_enabled";

void Show(const Ref<Button>& button, bool shown) { button->Object().SetActive(shown); }

}  // namespace

void DrawerButtonsController::InitializeController() {
  ConnectShortcuts();
  ConnectActions();
  ShowAccount();
  ShowVersion();
  // The current view, the unlocks and the consent state can change while the menu is closed, so
  // they are read again at each opening.
  controller_->Opening().Subscribe([this] { ShowWhatApplies(); }).AddTo(Disposable);

  // Hidden until a remote config says whether authentication is enabled. Even then, a player who
  // is already connected does not see it.
  Show(drawer_->ConnectButton, false);
  common_->RemoteConfigStream
      ->Subscribe([this](const RemoteConfigPtr& config) {
        const bool enabled = config->GetBool(backend::AuthController::AuthenticationEnable);
        Show(drawer_->ConnectButton, enabled && !common_->UserData->Connected());
      })
      .AddTo(Disposable);
}

void DrawerButtonsController::ConnectShortcuts() {
  const auto lead = [this](const Ref<Button>& button, ViewEntityId view) {
    // The view is captured by value because the handler runs long after this call has returned.
    OnTap(button, [this, view] { common_->NavigationManager->GoTo(view); });
  };
  lead(drawer_->HomeButton, ViewEntityId::Home);
  lead(drawer_->ShopButton, ViewEntityId::Shop);
  lead(drawer_->BadgesButton, ViewEntityId::Badges);
  lead(drawer_->CollectionButton, ViewEntityId::Collection);
  lead(drawer_->AvatarButton, ViewEntityId::Avatar);
}

void DrawerButtonsController::ConnectActions() {
  OnTap(drawer_->LanguageButton, [this] { languagePopup_->Display(); });
  OnTap(drawer_->ConnectButton, [this] { signInPopup_->ShowChooseConnection(); });
  OnTap(drawer_->RateButton, [this] { rateApplicationStream_->RateApplication(); });
  OnTap(drawer_->HelpButton, [this] { helpPopup_->Display(); });
  OnTap(drawer_->ShareButton, [this] { nativeShareStream_->Share(); });
  // The address is looked up at the tap, not when the button is wired.
  OnTap(drawer_->GdprButton, [this] { OpenPage(settings_->Get<std::string>("privacy_policy_url")); });
  OnTap(drawer_->CmpButton, [this] { coreServices_->ShowConsentForm(false); });
  OnTap(drawer_->GamesServiceButton, [this] { Tasks.Forget(SignInToGamesService()); });
  OnTap(drawer_->DeleteAccountButton, [this] { deleteAccountPopup_->Display(); });
}

// Taps are ignored unless the drawer is open. The action is moved into a subscription that lasts
// as long as Disposable holds it, so whatever the action captures must last as long too.
void DrawerButtonsController::OnTap(const Ref<Button>& button, Action action) {
  button->OnClickAsObservable()
      .Where([this] { return controller_->IsOpen(); })
      .Subscribe([this, action = std::move(action)] {
        common_->SfxController->PlayClick();
        controller_->CloseDrawer();
        action();
      })
      .AddTo(Disposable);
}

// Runs at each opening and again after a games service sign-in, so it works everything out from
// current state and keeps nothing between calls.
void DrawerButtonsController::ShowWhatApplies() {
  const auto& games = gamesServiceController_;
  // From home, this button would lead nowhere.
  Show(drawer_->HomeButton, common_->NavigationManager->Value().CurrentId() != ViewEntityId::Home);
  Show(drawer_->CollectionButton, common_->UserData->CollectiblesUnlocked.Value());
  Show(drawer_->AvatarButton, common_->UserData->LeaderboardUnlocked.Value());
  Show(drawer_->RateButton, common_->Config().GetBool(GameFeedbackSettingsButtonEnabled));
  Show(drawer_->CmpButton, coreServices_->IsConsentFormApplicable());
  // Shown only while there is a sign-in left to make: a disabled service or an authenticated
  // player hides it.
  Show(drawer_->GamesServiceButton, games->Enabled() && !games->Authenticated());
}

// Needs both a cloud user and a profile marked as connected; either one alone leaves the block
// hidden. The object switched here also holds the link for deleting the account, so the link comes
// and goes with the status line. The user is dereferenced only when signedIn is true, which
// implies that there is one.
void DrawerButtonsController::ShowAccount() {
  const std::optional<platform::CloudUser> user = cloudAuth_->CurrentUser();
  const bool signedIn = user && common_->UserData->Connected();
  drawer_->AuthenticationStatusObject->SetActive(signedIn);
  if (signedIn) ShowText(*drawer_->AuthenticatedText, BuildAuthenticatedStatusString(*user));
}

void DrawerButtonsController::ShowVersion() {
  // If the manifest cannot be loaded, an empty Json takes its place. BuildVersionString finds no
  // keys in it and shows the version alone.
  const Json manifest =
      Try([] { return LoadConfig("build_manifest").Value(); }).OrLazy([] { return Json(); });
  drawer_->VersionNumberText->SetText(BuildVersionString(settings_->Version(), manifest, IsDebugBuild));
}

void DrawerButtonsController::OpenAppTrackingTransparencyURL(const LocalizedString& address) {
  // The name becomes part of a web address, so it is encoded first. The present name has only
  // letters and comes out unchanged, but a space would become %20.
  OpenPage(localization_->Get(address.With(PercentEncode(ApplicationName))));
}

void DrawerButtonsController::OpenPage(const std::string& url) {
  // Opening a page takes the player out of the game, and coming back counts as a resume. The
  // interstitial for that resume has to be discarded before leaving.
  common_->AdService->DiscardNextResumeInterstitial();
  device_->OpenUrl(url);
}

Task<> DrawerButtonsController::SignInToGamesService() {
  co_await gamesServiceController_->ManuallyAuthenticate();
  // The attempt may have changed Authenticated(), on which the games service button depends.
  ShowWhatApplies();
}

}  // namespace lorvane::shell
