/*
 * Turns a back signal into the question whether to quit. The flow subscribes when it is
 * initialized, lets a signal through if home is at rest, and on a yes asks the app's lifecycle to
 * quit.
 */
#include "shell/system_popups/quit_popup.h"

#include "engine/host/app_lifecycle.h"
#include "navigation/popups/popup_binding.h"
#include "navigation/views/i_navigation_manager.h"
#include "navigation/views/navigation_back_stream.h"
#include "shell/system_popups/question_template.h"

namespace lorvane::shell {
namespace {

using navigation::AfterChoice;

auto BuildQuitPopup(presentation::Kit& kit) {
  return BuildQuestion(kit, Text("Quit/Title"), Text("Quit/Body"), Text("Quit/Confirm"),
                       presentation::Tone::Teal);
}

}  // namespace

void QuitPopupFlowEntity::Initialize() {
  // The condition is tested afresh at every back signal, not once when subscribing.
  backStream_->Where([this] { return IsRestingAtHome(); }).Subscribe([this] { Display(); }).AddTo(Disposable);
}

bool QuitPopupFlowEntity::IsRestingAtHome() const {
  const navigation::ViewState state = navigationManager_->Value();
  // While navigation is paused or a view is still changing, a back signal must not bring up the
  // question.
  return !navigationManager_->IsPaused() && state.IsAtRest() &&
         state.CurrentId() == contracts::ViewEntityId::Home;
}

Task<AfterChoice> QuitPopupFlowEntity::OnConfirm(navigation::PopupFlowToken, CancellationToken) {
  // Nothing here needs waiting for, so the choice to close goes back in a finished task.
  lifecycle_->RequestQuit();
  return CompletedTask(AfterChoice::Close);
}

void QuitPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<QuitPopupFlowEntity>(container, BuildQuitPopup);
}

}  // namespace lorvane::shell
