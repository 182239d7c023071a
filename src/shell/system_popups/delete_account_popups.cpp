/*
 * Asks twice before an account is deleted. A yes to the first question displays the second, and a
 * yes to that one starts the deletion. The installer ties each flow to the builder of its look.
 */
#include "shell/system_popups/delete_account_popups.h"

#include "backend/sign_in/auth_controller.h"
#include "engine/core/log.h"
#include "navigation/popups/popup_binding.h"
#include "shell/system_popups/question_template.h"

namespace lorvane::shell {
namespace {

using navigation::PopupFlowToken;
using presentation::Tone;

auto BuildDeleteAccountPopup(presentation::Kit& kit) {
  return BuildQuestion(kit, Text("DeleteAccount/Title"), Text("DeleteAccount/Body"), Text("Common/Continue"),
                       Tone::Alert);
}

auto BuildConfirmationPopup(presentation::Kit& kit) {
  return BuildQuestion(kit, Text("DeleteAccount/SureTitle"), Text("DeleteAccount/SureBody"),
                       Text("DeleteAccount/Confirm"), Tone::Alert);
}

}  // namespace

void DeleteAccountPopupFlowEntity::OnAnswered(PopupFlowToken, bool confirmed) {
  if (confirmed) confirmation_->Display();
}

void DeleteAccountConfirmationPopupFlowEntity::OnAnswered(PopupFlowToken, bool confirmed) {
  // An answer handler returns nothing and cannot await, so the deletion is handed to Tasks and
  // runs on by itself.
  if (confirmed) Tasks.Forget(DeleteAndRestart());
}

Task<> DeleteAccountConfirmationPopupFlowEntity::DeleteAndRestart() {
  try {
    co_await authController_->DeleteAccount();
  } catch (const OperationCanceled&) {
    // Cancellation is the one outcome that skips the restart below.
    co_return;
  } catch (...) {
    // The profile's files may be gone all the same, so the game cannot go on.
    log::Exception(std::current_exception(), "The account was not deleted");
  }
  // Reached after a success and after a logged failure alike.
  authController_->Restart();
}

void DeleteAccountPopupsInstaller(Container& container) {
  // The first flow injects the second, which is why the two are bound together.
  navigation::BindPopupFlowEntity<DeleteAccountPopupFlowEntity>(container, BuildDeleteAccountPopup);
  navigation::BindPopupFlowEntity<DeleteAccountConfirmationPopupFlowEntity>(container,
                                                                            BuildConfirmationPopup);
}

}  // namespace lorvane::shell
