/*
 * Runs the name editor as one long coroutine: it fetches the current name, then reads an entry,
 * submits it, and waits for the player to start again. The field and its button are locked while a
 * request is running, and two captions that start hidden report the outcome. The name last
 * accepted by the server is kept, to restore an emptied field and to skip needless requests. A
 * successful change is also announced on a stream.
 */
#include "screens/tournament/popups/pseudo_change_controller.h"

#include "backend/user/user_service.h"
#include "contracts/tournament/screen_signals.h"
#include "engine/core/log.h"
#include "engine/text/localized_label.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "presentation/kit/kit.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

// In UTF-16 units, as the server counts.
constexpr std::size_t ShortestName = 3;
constexpr std::size_t LongestName = 15;
constexpr float MessageHeight = 88;

LocalizedString LengthMessage() { return Text("Name/Length", ShortestName, LongestName); }

// The first two errors are compared whole, the rest as flags that may be combined. Length is
// tested before behaviour, so a name both too long and bad gets the length message.
LocalizedString MessageFor(backend::SetUserInfoError error) {
  using enum backend::SetUserInfoError;
  if (error == ServiceUnavailable) return Text("Name/Unavailable");
  if (error == InnerException) return Text("Name/NoConnection");
  if (HasFlags(error, ShortnameIsTooLong) || HasFlags(error, ShortnameIsTooShort)) return LengthMessage();
  return Text(HasFlags(error, ShortnameIsBadBehaviour) ? "Name/Bad" : "Name/Error");
}

void Say(Label& label, LocalizedString message) {
  ShowText(label, std::move(message)).Object().SetActive(true);
}

}  // namespace

// Both captions share one stack of fixed height, so the space stays reserved while they are
// hidden.
PseudoEditor AddPseudoEditor(const Box& body) {
  body.Paragraph(Text("Name/Body"));
  const Box row = body.Row("name").FillWidth();
  const Box messages = body.Stack("messages").Height(MessageHeight).FillWidth();
  return {row.TextField("field", Text("Name/Placeholder")).Grow(), row.RoundButton("edit", "icons/edit"),
          messages.Caption("error").Tinted(look::Alert).Hidden(),
          messages.Caption("validation").Tinted(look::Confirm).Hidden()};
}

// Ends only by cancellation or when the first fetch fails; in that case the controls stay locked,
// as there is no known name to edit.
Task<> LeaderboardPseudoChangePopupController::EditNames(CancellationToken token) {
  SetEditable(false);
  const auto current = co_await userService_->GetUserNameAsync(token);
  token.ThrowIfCancellationRequested();
  if (current.IsErr()) co_return log::Error("{}", current.Error().ToString());
  serverName_ = current.Value();
  // A name that was known already comes before the field has woken.
  co_await NextFrame(token);

  SetEditable(true);
  while (true) {
    const std::string newName = co_await ReadName(token);
    co_await Submit(newName, token);
    // Unlocking must come before the wait, which ends on a touch of the field or the button.
    SetEditable(true);
    co_await WhenAny(editor_.PseudoField->OnSelect().FirstAsync(token),
                     editor_.EditButton->OnClickAsObservable().FirstAsync(token));
  }
}

// Expects the field to be unlocked already. It clears the last outcome before the new entry and
// leaves the controls locked for Submit.
Task<std::string> LeaderboardPseudoChangePopupController::ReadName(CancellationToken token) {
  editor_.PseudoField->Select();
  editor_.ErrorMessageText->Object().SetActive(false);
  editor_.ValidationMessageText->Object().SetActive(false);
  std::string name = co_await editor_.PseudoField->OnEndEdit().FirstAsync(token);
  co_await NextFrame(token);
  SetEditable(false);
  co_return name;
}

// The checks run from cheap to costly: an empty entry restores the known name without an error, a
// bad length is reported, an unchanged name ends quietly, and only then is the server asked.
Task<> LeaderboardPseudoChangePopupController::Submit(std::string newName, CancellationToken token) {
  if (newName.empty()) {
    editor_.PseudoField->SetText(serverName_);
    co_return;
  }
  // Characters outside the basic plane count as two units: two such emoji make 4 and pass the
  // minimum of 3, while eight make 16 and exceed 15.
  const std::size_t length = utf8::Utf16Length(newName);
  if (length < ShortestName || length > LongestName)
    co_return Say(*editor_.ErrorMessageText, LengthMessage());
  if (newName == serverName_) co_return;

  const auto changed = co_await userService_->SetUserNameAsync(newName, token);
  // The popup may have closed during the request, so its labels must not be touched before this
  // check.
  token.ThrowIfCancellationRequested();
  if (changed.IsErr()) {
    Say(*editor_.ErrorMessageText, MessageFor(changed.Error().Error));
    co_return log::Error("{}", changed.Error().ToString());
  }
  // Updated only after success, so an emptied field later returns to the new name, and a refused
  // name can be sent again.
  serverName_ = newName;
  Say(*editor_.ValidationMessageText, Text("Name/Saved"));
  pseudoChanged_->OnNext(newName);
}

void LeaderboardPseudoChangePopupController::SetEditable(bool editable) const {
  editor_.PseudoField->SetInteractable(editable);
  editor_.EditButton->SetInteractable(editable);
}

}  // namespace lorvane::screens
