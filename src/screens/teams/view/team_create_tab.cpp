/*
 * Runs the tab in which a player founds a team. The form's listeners write what is entered into
 * team_, and changes to the name, the description or the emblem recompute whether the create
 * button can be pressed. A loop waits for a tap, blocks navigation, sends team_ to the service and
 * takes the coins once the team exists. Refused fields are marked in the form; other failures go
 * to the failure reporter.
 */
#include "screens/teams/view/team_create_tab.h"

#include "contracts/navigation/navigation_blocked_stream.h"
#include "data/profile/user_data.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "navigation/popups/messages/loading_popup.h"
#include "presentation/kit/pieces.h"
#include "screens/teams/emblems/team_emblem_choice_popup.h"
#include "screens/teams/form/team_management_helper.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/team_failures.h"

namespace lorvane::screens {
namespace {

using contracts::CurrencyType;
using navigation::PopupFlowPriority;
using Rules = TeamManagementHelper;

}  // namespace

TeamCreateTabExposer AddCreateTab(const presentation::Box& page) {
  page.Spring();
  const TeamForm form = AddTeamForm(page, TeamForm::Use::Founding);
  page.Spring();
  const auto create = page.Button("found", presentation::Tone::Confirm, Text("Team/Create")).Large();
  return {form, create, create.AddPrice()};
}

void TeamCreateTabController::InitializeController() {
  exposer_->CreatePriceText->SetText(std::to_string(TeamCreationCost));
  // The listeners update the button when something changes, so its state before the first edit has
  // to be set here.
  CheckValidity();
  ListenToTexts();
  ListenToSettings();
  Tasks.Forget(CreateWhenAsked());
}

void TeamCreateTabController::ListenToTexts() {
  // The handler keeps references to the field and to the string in team_, so both have to outlive
  // the subscription, which ends with Disposable. The error text is copied into it.
  const auto listen = [this](const TeamFormField& field, std::string& value,
                             bool (*isValid)(std::string_view), const LocalizedString& lengthError) {
    field.Input->OnValueChanged()
        .Subscribe([this, &field, &value, isValid, lengthError](const std::string& text) {
          // Hidden on any edit, which also removes an error that ShowFieldErrors put there after a
          // refusal by the server.
          field.HideError();
          if (!isValid(text)) field.ShowError(lengthError);
          // Stored even when it is not valid, since CheckValidity judges team_ and not the input.
          // Keeping the last good text would leave the button enabled under an error.
          value = text;
          CheckValidity();
        })
        .AddTo(Disposable);
  };
  listen(exposer_->Form.Name, team_.Name, Rules::IsNameValid, NameLengthError());
  listen(exposer_->Form.Description, team_.Description, Rules::IsDescriptionValid, DescriptionLengthError());
}

void TeamCreateTabController::ListenToSettings() {
  const TeamForm& form = exposer_->Form;
  // StartWith sends the current value at once, so the form shows the default before the first
  // step. The level and the enrollment have no part in CheckValidity, so these handlers do not
  // call it.
  form.MinLevelSteps(team_.MinLevelToJoin)
      .StartWith(team_.MinLevelToJoin)
      .Subscribe([this, &form](std::int64_t level) {
        team_.MinLevelToJoin = level;
        form.ShowMinLevel(level);
      })
      .AddTo(Disposable);
  form.EnrollmentChoices()
      .StartWith(team_.Visibility)
      .Subscribe([this, &form](backend::TeamVisibility visibility) {
        team_.Visibility = visibility;
        form.ShowEnrollment(visibility);
      })
      .AddTo(Disposable);
  // Switch follows the latest tap: if the choice is opened again, an answer from the earlier
  // display is dropped.
  form.EmblemChoiceOpen->OnClickAsObservable()
      .Select([this] { return emblemChoice_->Display(team_.Logo); })
      .Switch()
      .Subscribe([this, &form](const std::string& emblemId) {
        // An empty id leaves the emblem as it was.
        if (emblemId.empty()) return;
        team_.Logo = emblemId;
        form.Emblem->SetLogo(emblemId);
        CheckValidity();
      })
      .AddTo(Disposable);
}

// Asks without spending. The amount is negative because it is a withdrawal: a cost of 80 is asked
// as -80.
bool TeamCreateTabController::CanPay() const {
  return common_->Wallet->IsTransactionPossible(CurrencyType::Coins, -TeamCreationCost);
}

void TeamCreateTabController::CheckValidity() {
  exposer_->Create->SetInteractable(CanPay() && Rules::IsNameValid(team_.Name) &&
                                    Rules::IsDescriptionValid(team_.Description) && !team_.Logo.empty());
}

// Handles one attempt at a time. It listens for a tap again only when the attempt is over, so taps
// made meanwhile are not queued. The end of the controller's lifetime cancels the wait and with it
// the loop.
Task<> TeamCreateTabController::CreateWhenAsked() {
  while (true) {
    co_await exposer_->Create->OnClickAsObservable().FirstAsync(Lifetime());
    // Nothing here listens to the wallet, so the coins may have changed since the button was last
    // enabled. The check is repeated, and the button corrected, before the server is asked.
    if (!CanPay()) {
      CheckValidity();
      continue;
    }

    const auto busy = CancellationSource::Linked(Lifetime());
    // Registered before navigation is blocked, so that either end, the Cancel below or the end of
    // the lifetime, lifts the block. The loading popup hangs on the same token.
    const Subscription unblock =
        busy.Token().Register([this] { common_->NavigationBlockedStream->BlockNavigation(false); });
    common_->NavigationBlockedStream->BlockNavigation(true);
    loading_->DisplayWithNetworkDelay(busy.Token());
    try {
      co_await Create();
    } catch (...) {
      // The end of the lifetime has to leave the loop. Any other exception is shown to the player,
      // and the loop goes on to the next tap.
      Lifetime().ThrowIfCancellationRequested();
      log::Exception(std::current_exception(), "Creating a team");
      ShowGenericError();
    }
    // This is what unblocks navigation after an attempt; destroying the subscription alone would
    // not run its callback.
    busy.Cancel();
  }
}

Task<> TeamCreateTabController::Create() {
  data::UserData& profile = *common_->UserData;
  team_.Language = Rules::GetLanguageFromLanguageCode(profile.Language());
  const auto created =
      co_await teamService_->CreateTeamAsync(team_, profile.HighestUnlockedLevel(), Lifetime());
  Lifetime().ThrowIfCancellationRequested();
  if (created.Type() == ResultType::Uninitialized) {
    // The server answered, but not with anything that can be read.
    log::Error("Cannot read team SafeCreateTeamAsync response");
    co_return failures_->Report(ServiceFailure{ServiceFailure::Generic::Refused}, PopupFlowPriority::Normal);
  }
  if (created.IsErr()) {
    // Both steps are needed: a refusal of a field is silent in the report and seen only under the
    // field, while the generic codes are skipped here and told by the report.
    ShowFieldErrors(created.Error().Error);
    co_return failures_->Report(created.Error(), PopupFlowPriority::Normal);
  }

  // The payment can still fail after CanPay, as the coins may have been spent while the server
  // answered. The profile and the team controller learn of the team only if it succeeds.
  if (common_->Wallet->TryTransaction(CurrencyType::Coins, contracts::UpdateReason::TeamCreation,
                                      -TeamCreationCost)) {
    // A founder needs no telling that they lead.
    profile.SetTeamLeader(created.Value().Id);
    co_return teamController_->CreateTeam(created.Value());
  }
  // The player never had the team: it goes as quietly as it came.
  log::Error("Cannot pay TeamCreationCost {}", TeamCreationCost);
  const auto left = co_await teamService_->QuitTeamAsync(Lifetime());
  if (left.IsErr()) log::Error("{}", left.Error().ToString());
}

// The flags are tested one by one, so a refusal of both the name and the description marks both
// fields.
void TeamCreateTabController::ShowFieldErrors(backend::CreateTeamError error) {
  using enum backend::CreateTeamError;
  if (IsGenericError(error)) return;
  const auto show = [&](backend::CreateTeamError flag, const TeamFormField& field, LocalizedString text) {
    if (!HasFlags(error, flag)) return;
    field.ShowError(std::move(text));
    // Stays disabled until an edit or a new emblem runs CheckValidity again, so the same refused
    // values are not simply sent once more.
    exposer_->Create->SetInteractable(false);
  };
  const TeamForm& form = exposer_->Form;
  show(NameIsBadBehaviour, form.Name, NameInvalidError());
  show(NameIsTooLong, form.Name, NameLengthError());
  show(NameIsTooShort, form.Name, NameLengthError());
  show(DescriptionIsBadBehaviour, form.Description, DescriptionInvalidError());
  show(DescriptionIsTooLong, form.Description, DescriptionLengthError());
}

void TeamCreateTabController::ShowGenericError() const {
  failures_->Report(ServiceFailure{}, PopupFlowPriority::Normal);
}

}  // namespace lorvane::screens
