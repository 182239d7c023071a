/*
 * Lets the leader edit the team, and keeps what is shown apart from what the service has accepted.
 * Texts and emblem are sent at once, level and enrollment after a quiet pause. Send marks an edit
 * as pending, and a good answer updates accepted_. Two tasks wait beside this for quit and close;
 * closing sends what is left, waits a limited time and passes accepted_ to the TeamController.
 */
#include "screens/teams/popups/team_leader_info_popup_controller.h"

#include "engine/text/culture.h"
#include "hud/common_injectables.h"
#include "navigation/popups/messages/loading_popup.h"
#include "navigation/views/navigation_back_stream.h"
#include "presentation/sound/sfx_controller.h"
#include "screens/teams/emblems/team_emblem_choice_popup.h"
#include "screens/teams/form/team_management_helper.h"
#include "screens/teams/popups/team_card.h"
#include "screens/teams/popups/team_confirmation_popups.h"
#include "screens/teams/popups/team_leader_info_popup.h"
#include "screens/teams/state/team_controller.h"
#include "screens/teams/team_failures.h"

namespace lorvane::screens {
namespace {

// Pause between a change of level or enrollment and its sending, so that a run of steps can end in
// one request.
constexpr Seconds QuietTime{2};
constexpr Seconds ClosingTimeout{5};

// The field is unlocked by its button, and locked again by a submit.
Observable<std::string> Submissions(const TeamFormField& field, CompositeDisposable& owner) {
  // The field's handle is captured by value, because both subscriptions outlive this call and its
  // reference.
  field.EditButton->OnClickAsObservable()
      .Subscribe([input = field.Input] {
        input->SetInteractable(true);
        input->Select();
      })
      .AddTo(owner);
  return field.Input->OnSubmit().Do([input = field.Input] {
    input->Deselect();
    input->SetInteractable(false);
  });
}

}  // namespace

void TeamLeaderInfoPopupController::InitializeController() {
  // Comes first, because ListenToSettings starts the level steps from the level that ShowTeam
  // sets.
  ShowTeam(teamController_->Info().Value());
  ListenToTexts();
  ListenToSettings();
  Tasks.Forget(QuitWhenAsked());
  Tasks.Forget(CloseWhenAsked());
}

const TeamForm& TeamLeaderInfoPopupController::Form() const { return exposer_->Form; }

void TeamLeaderInfoPopupController::ShowTeam(const TeamInfo& info) {
  if (!info.IsInATeam()) return;
  // Without the full record the basic one is used, and the total level is then left unwritten
  // below.
  accepted_ = info.FullInfo.value_or(backend::TeamFullInfo{*info.BasicInfo});
  league_ = info.LeagueInfo;
  shownMinLevel_ = accepted_.MinLevelToJoin;
  shownVisibility_ = accepted_.Visibility;

  Form().Name.Input->SetText(accepted_.Name);
  Form().Description.Input->SetText(accepted_.Description);
  Form().Emblem->SetLogo(accepted_.Logo);
  Form().ShowMinLevel(shownMinLevel_);
  Form().ShowEnrollment(shownVisibility_);
  exposer_->Members->SetText(MemberCountText(accepted_));
  if (info.FullInfo) {
    exposer_->TotalLevel->SetText(Culture::Current().FormatNumber(PlayerTeamLevel(accepted_.TeamLevel)));
  }
}

void TeamLeaderInfoPopupController::ListenToTexts() {
  Submissions(Form().Name, Disposable)
      .Subscribe([this](const std::string& name) { SendName(name); })
      .AddTo(Disposable);
  Submissions(Form().Description, Disposable)
      .Subscribe([this](const std::string& description) { SendDescription(description); })
      .AddTo(Disposable);
}

void TeamLeaderInfoPopupController::ListenToSettings() {
  const TeamForm& form = Form();
  // The logo is read at each click, so the choice starts from the last accepted one. Switch drops
  // the stream of an earlier choice when a new click comes.
  form.EmblemChoiceOpen->OnClickAsObservable()
      .Select([this] { return emblemChoice_->Display(accepted_.Logo); })
      .Switch()
      .Subscribe([this](const std::string& emblemId) { SendEmblem(emblemId); })
      .AddTo(Disposable);
  form.MinLevelSteps(shownMinLevel_)
      .Subscribe([this](std::int64_t level) {
        shownMinLevel_ = level;
        Form().ShowMinLevel(level);
        // A step shows at once but is sent later, and SendMinLevel compares it with the accepted
        // level. From 10 up to 12 and back to 10 before the timer fires, nothing is sent.
        minLevelTimer_ = Timer(QuietTime).Subscribe([this] { SendMinLevel(); });
      })
      .AddTo(Disposable);
  form.EnrollmentChoices()
      .Subscribe([this](backend::TeamVisibility visibility) {
        shownVisibility_ = visibility;
        Form().ShowEnrollment(visibility);
        enrollmentTimer_ = Timer(QuietTime).Subscribe([this] { SendEnrollment(); });
      })
      .AddTo(Disposable);
}

// Needs no check for a pending edit: the submit has locked the field, and SetPending keeps its
// button off until the answer. An invalid or unchanged name is not sent.
void TeamLeaderInfoPopupController::SendName(const std::string& name) {
  if (!TeamManagementHelper::IsNameValid(name)) return Form().Name.ShowError(NameLengthError());
  Form().Name.HideError();
  if (name == accepted_.Name) return;
  Tasks.Forget(Send(Edit::Name, teamService_->SetTeamNameAsync(name, Lifetime()),
                    [this, name] { accepted_.Name = name; }));
}

void TeamLeaderInfoPopupController::SendDescription(const std::string& description) {
  if (!TeamManagementHelper::IsDescriptionValid(description)) {
    return Form().Description.ShowError(DescriptionLengthError());
  }
  Form().Description.HideError();
  if (description == accepted_.Description) return;
  Tasks.Forget(Send(Edit::Description, teamService_->SetTeamDescriptionAsync(description, Lifetime()),
                    [this, description] { accepted_.Description = description; }));
}

void TeamLeaderInfoPopupController::SendEmblem(const std::string& emblemId) {
  if (emblemId.empty()) return;
  // Unlike level and enrollment, the new emblem is shown only once the service accepts it, so a
  // failure leaves the old one in place.
  Tasks.Forget(Send(Edit::Emblem, teamService_->SetTeamLogoAsync(emblemId, Lifetime()), [this, emblemId] {
    accepted_.Logo = emblemId;
    Form().Emblem->SetLogo(emblemId);
  }));
}

void TeamLeaderInfoPopupController::SendEnrollment() {
  enrollmentTimer_.Dispose();
  // After a failure the shown value still differs from the accepted one, so closing the popup
  // tries it again.
  if (IsPending(Edit::Enrollment) || shownVisibility_ == accepted_.Visibility) return;
  Tasks.Forget(Send(Edit::Enrollment, teamService_->SetTeamVisibilityAsync(shownVisibility_, Lifetime()),
                    [this, visibility = shownVisibility_] { accepted_.Visibility = visibility; }));
}

void TeamLeaderInfoPopupController::SendMinLevel() {
  minLevelTimer_.Dispose();
  if (IsPending(Edit::MinLevel) || shownMinLevel_ == accepted_.MinLevelToJoin) return;
  Tasks.Forget(Send(Edit::MinLevel, teamService_->SetTeamMinLevelToJoinAsync(shownMinLevel_, Lifetime()),
                    [this, level = shownMinLevel_] { accepted_.MinLevelToJoin = level; }));
}

Task<> TeamLeaderInfoPopupController::Send(Edit edit, backend::ITeamService::Edit call, Action onAccepted) {
  SetPending(edit, true);
  const auto answer = co_await std::move(call);
  // Throws if the controller's lifetime ended during the wait, so that onAccepted and the form are
  // left alone.
  Lifetime().ThrowIfCancellationRequested();
  if (answer.IsOk()) {
    onAccepted();
  } else {
    failures_->Report(answer.Error());
  }
  // Last, because it may let the popup close with the accepted values.
  SetPending(edit, false);
}

bool TeamLeaderInfoPopupController::IsPending(Edit edit) const {
  return (pendingEdits_.Value() & static_cast<int>(edit)) != 0;
}

// Each Edit must be a bit of its own. With 5 pending, clearing an edit of value 4 gives 5 & ~4 =
// 1, and the other edit stays pending. The value is set first, because the lines after it read it
// back.
void TeamLeaderInfoPopupController::SetPending(Edit edit, bool pending) {
  const int bit = static_cast<int>(edit);
  pendingEdits_.SetValue(pending ? pendingEdits_.Value() | bit : pendingEdits_.Value() & ~bit);
  Form().Name.EditButton->SetInteractable(!IsPending(Edit::Name));
  Form().Description.EditButton->SetInteractable(!IsPending(Edit::Description));
  Form().EmblemChoiceOpen->SetInteractable(!IsPending(Edit::Emblem));
  Form().EnrollmentGroup->SetInteractable(!IsPending(Edit::Enrollment));
  Form().MinLevelLess->SetInteractable(!IsPending(Edit::MinLevel));
  Form().MinLevelMore->SetInteractable(!IsPending(Edit::MinLevel));
}

Task<> TeamLeaderInfoPopupController::QuitWhenAsked() {
  // A declined confirmation goes back to waiting for the button.
  do {
    co_await exposer_->QuitButton->OnClickAsObservable().FirstAsync(Lifetime());
  } while (!co_await quitConfirmation_->DisplayPopup().FirstAsync(Lifetime()));

  // Set before the request, so that a close during the wait leaves the closing to this task.
  // Stopping the timers keeps a late level or enrollment from being sent after the quit.
  leaving_ = true;
  minLevelTimer_.Dispose();
  enrollmentTimer_.Dispose();
  const auto left = co_await teamService_->QuitTeamAsync(Lifetime());
  Lifetime().ThrowIfCancellationRequested();
  // Whatever the answer: the controller then reads the real membership back.
  teamController_->QuitTeam();
  entity_->ClosePopup();
  if (left.IsErr()) failures_->Report(left.Error());
}

Task<> TeamLeaderInfoPopupController::CloseWhenAsked() {
  const auto clicks =
      exposer_->CloseButton->OnClickAsObservable().Do([this] { common_->SfxController->PlayClick(); });
  co_await clicks.Merge(*common_->NavigationBackStream).FirstAsync(Lifetime());
  if (leaving_) co_return;

  // A quiet pause may still be running; these send its change now, since the timers would not
  // outlast the popup.
  SendEnrollment();
  SendMinLevel();
  if (pendingEdits_.Value() != 0) co_await WaitForPendingEdits();
  // An empty id means that ShowTeam found no team, so there is nothing to pass on.
  if (!accepted_.Id.empty()) teamController_->FakeRefresh(accepted_, true, league_);
  entity_->ClosePopup();
}

Task<> TeamLeaderInfoPopupController::WaitForPendingEdits() {
  // Cancelling this source ends the loading popup but not the controller's own lifetime, while the
  // end of that lifetime cancels it too.
  const auto waiting = CancellationSource::Linked(Lifetime());
  loading_->DisplayNow(waiting.Token());
  co_await WhenAny(pendingEdits_.Where([](int edits) { return edits == 0; }).FirstAsync(Lifetime()),
                   Delay(ClosingTimeout, Lifetime()));
  waiting.Cancel();
  if (pendingEdits_.Value() == 0) co_return;
  // Reached only on a timeout. The caller still closes the popup, with the values accepted so far.
  failures_->Report(ServiceFailure{});
  log::Error("Team edit request timed out with value {}", pendingEdits_.Value());
}

}  // namespace lorvane::screens
