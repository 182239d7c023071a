/*
 * Runs the sign-in popup from the offer to the restart of the game. Show picks the entry step,
 * ConfigureExposer prepares texts and provider buttons, and LivingLoop leads through the intro,
 * the choice of provider and the sign-in. SignInStep reads the account's profile and goes on to
 * StartAccount when there is none, or else to PostSignInStep, where the player decides which
 * progress to keep. The login marker's pending flag goes up before the sign-in and comes down once
 * that is settled, just before the signed-in stream is told.
 */
#include "engagement/sign_in/ask_auth_popup.h"

#include "backend/cloud_save/cloud_save_controller.h"
#include "backend/sign_in/login_marker.h"
#include "contracts/session/auth_signed_in_stream.h"
#include "data/profile/user_data.h"
#include "engagement/sign_in/auth_gift_popup.h"
#include "engine/core/log.h"
#include "engine/text/culture.h"
#include "engine/text/localized_label.h"
#include "foundation/settings/settings.h"
#include "navigation/popups/popup_binding.h"
#include "navigation/views/i_navigation_manager.h"
#include "platform/cloud/cloud_auth.h"

namespace lorvane::engagement {
namespace {

using backend::SignInProvider;
using platform::DocumentWrite;

void ShowProgress(const AskAuthPopupFlowExposer& exposer, const Json& document) {
  // A key that the document lacks is shown as 0.
  const auto number = [&](std::string_view key) { return std::to_string(document[key].Or(std::int64_t{0})); };
  exposer.CoinCount->SetText(number(data::UserData::CoinsKey));
  exposer.LevelCount->SetText(number(data::UserData::HighestLevelKey));
}

}  // namespace

void AskAuthPopupFlowEntity::Show(bool withIntro) {
  const navigation::INavigationManager& navigation = *common_->NavigationManager;
  if (navigation.IsPaused() || !navigation.Value().IsAtRest()) return;
  // Set after the check, so that a refused call does not change the mode of a popup already open,
  // and before Display, because ConfigureExposer and LivingLoop read it.
  withIntro_ = withIntro;
  Display();
}

void AskAuthPopupFlowEntity::ConfigureExposer(Token, ExposerType& exposer) {
  const IRemoteConfig& config = common_->Config();
  (withIntro_ ? exposer.ToIntro : exposer.ToConnection).EvaluateLastFrame();
  // The amount comes from the same remote key that the gift popup pays out by, so the offer and
  // the payment agree.
  ShowText(*exposer.GiftText,
           Text("SignIn/GiftOffer", config.GetInt(AuthGiftPopupFlowEntity::AuthenticationRewardInCoins)));
  for (const auto& [provider, enabledKey, button] : exposer.Providers) {
    // Three conditions must hold together: the general switch, the provider's own switch and
    // support on this device. With the general switch off, no provider is shown.
    button->Object().SetActive(config.GetBool(backend::AuthController::AuthenticationEnable) &&
                               config.GetBool(enabledKey) && authController_->IsAvailable(provider));
  }
}

Task<> AskAuthPopupFlowEntity::LivingLoop(Ref<ExposerType> exposer, Token token,
                                          CancellationToken cancellation) {
  // Without the intro, wanted is true at once and the popup starts at the choice of provider.
  const bool wanted = !withIntro_ || co_await IntroStep(exposer, token, cancellation);
  const std::optional<SignInProvider> provider = wanted ? co_await ChooseStep(exposer, token) : std::nullopt;
  if (!provider) co_return co_await Close(token);

  co_await PlayBlocked(exposer->ToLoading, cancellation);
  co_await SignInStep(*provider, exposer, token, cancellation);
  // A popup that was cancelled meanwhile must not restart the game.
  cancellation.ThrowIfCancellationRequested();
  authController_->Restart();
  // The popup stays up while the restart takes hold, rather than closing onto the screen below.
  co_await WaitUntilCanceled(cancellation);
}

Task<bool> AskAuthPopupFlowEntity::IntroStep(Ref<ExposerType> exposer, Token token,
                                             CancellationToken cancellation) {
  const Buttons buttons{exposer->CancelButton, exposer->CloseButton, exposer->ConnectButton};
  // Going back counts as a refusal, like the two buttons that decline.
  if (co_await WaitForButtonOrBack(token, buttons) != exposer->ConnectButton) co_return false;
  co_await PlayBlocked(exposer->ToConnection, cancellation);
  co_return true;
}

Task<std::optional<SignInProvider>> AskAuthPopupFlowEntity::ChooseStep(Ref<ExposerType> exposer,
                                                                       Token token) {
  Buttons buttons{exposer->CancelButton};
  for (const auto& choice : exposer->Providers) buttons.push_back(choice.Button);
  const Ref<Button> tapped = co_await WaitForButtonOrBack(token, buttons);
  for (const auto& choice : exposer->Providers) {
    if (choice.Button == tapped) co_return choice.Provider;
  }
  // The corner button and going back match no provider, and LivingLoop then closes the popup.
  co_return std::nullopt;
}

Task<> AskAuthPopupFlowEntity::SignInStep(SignInProvider provider, Ref<ExposerType> exposer, Token token,
                                          CancellationToken cancellation) {
  // Until the account's progress is settled, a launch after a quit would take the account's over this one's.
  loginMarker_->SetChoicePending(true);
  User user;
  try {
    // A sign-in that throws ends this step normally, so LivingLoop still goes on to the restart.
    user = co_await authController_->AskSignIn(provider);
  } catch (...) {
    // Cancelled or failed, it has been logged.
    co_return;
  }

  std::optional<Json> document;
  // Tells an account without a profile from one whose profile could not be read, since document is
  // empty in both cases.
  bool wasRead = true;
  try {
    document = co_await cloudSave_->GetDataAsync(user, cancellation);
  } catch (...) {
    log::Exception(std::current_exception(), "The account's profile could not be read");
    wasRead = false;
  }
  // The handler above also swallows a cancellation, so it is raised again here before any further
  // step.
  cancellation.ThrowIfCancellationRequested();
  // Only a successful read that found nothing may start the account afresh. After a failed read
  // there may be progress to lose, so the player is asked.
  co_await (wasRead && !document ? StartAccount(user) : PostSignInStep(user, document, exposer, token));
}

// For an account with no profile of its own. A failed upload is logged and the sign-in still
// completes, as there is no other progress to choose from.
Task<> AskAuthPopupFlowEntity::StartAccount(User user) {
  common_->UserData->OverwriteConnected();
  try {
    co_await cloudSave_->SetDataAsync(user, *common_->UserData);
  } catch (...) {
    log::Exception(std::current_exception(), "The profile was not copied to the new account");
  }
  loginMarker_->SetChoicePending(false);
  authSignedInStream_->SignedIn(user);
}

Task<> AskAuthPopupFlowEntity::PostSignInStep(User user, std::optional<Json> document,
                                              Ref<ExposerType> exposer, Token token) {
  if (document) ShowProgress(*exposer, *document);
  (document ? exposer->ToAlreadyConnected : exposer->ToMaybeAlreadyConnected).Play();
  // Waits for the buttons of both steps together, as the clip shows one step at a time. Going back
  // is not an answer here: the player is signed in by now and has to decide.
  const Ref<Button> choice = co_await WaitForButton(
      token, {exposer->KeepOldButton, exposer->OverwriteButton, exposer->OverwriteMaybeButton,
              exposer->CancelAlreadyButton, exposer->CancelAlreadyMaybeButton, exposer->CancelButton});

  // Nothing is written when the account's profile is kept; start-up takes it over after the
  // restart.
  if (choice == exposer->KeepOldButton) {
    loginMarker_->SetChoicePending(false);
    authSignedInStream_->SignedIn(user);
  } else if (choice == exposer->OverwriteButton || choice == exposer->OverwriteMaybeButton) {
    exposer->ToLoading.Play();
    co_await Overwrite(user, document);
  } else {
    cloudAuth_->SignOut();
  }
}

// The order protects the account's progress: back up its document, write the local profile, upload
// it, and only then lower the flag and announce the sign-in. An exception at any point skips the
// rest, so a failed backup leaves the account's document unreplaced.
Task<> AskAuthPopupFlowEntity::Overwrite(User user, std::optional<Json> document) try {
  const Subscription blocked = BlockNavigationForNow();
  if (document) {
    const data::UserData overwritten(
        {*files_, *clock_, *random_, settings_->Version(), Culture::Current().LanguageCode()}, *document,
        true);
    co_await cloudSave_->BackupOverrideDataAsync(user, overwritten);
  }
  if (!common_->UserData->OverwriteConnected()) throw std::runtime_error("The profile could not be written");
  // Only a document of which there is now a copy is replaced outright.
  co_await cloudSave_->SetDataAsync(user, *common_->UserData,
                                    document ? DocumentWrite::Replace : DocumentWrite::Merge);
  loginMarker_->SetChoicePending(false);
  authSignedInStream_->SignedIn(user);
} catch (...) {
  // Signed in, start-up would take the account's profile in place of the one that the player chose to keep.
  log::Exception(std::current_exception(), "The account's profile was not overwritten");
  cloudAuth_->SignOut();
}

Task<> AskAuthPopupFlowEntity::PlayBlocked(presentation::PlayableAssetData clip,
                                           CancellationToken cancellation) {
  // Navigation stays blocked for as long as this local lives, which covers the whole clip and also
  // ends if the wait throws.
  const Subscription blocked = BlockNavigationForNow();
  co_await clip.PlayThenWhilePlayingAsync(cancellation);
}

void AskAuthPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<AskAuthPopupFlowEntity>(container, BuildAskAuthPopup);
}

}  // namespace lorvane::engagement
