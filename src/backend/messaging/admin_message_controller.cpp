/*
 * Loads the waiting support messages once at start-up, turns each into a typed entry and queues
 * those it can read. Check then takes one entry from the front, has the server mark it as
 * received, applies its gift to the profile or wallet, and shows its text in a popup. Marking
 * comes before applying, so a failure in between can lose a gift but cannot give it twice.
 * Problems go to the crash reporter and are not shown to the player.
 */
#include "backend/messaging/admin_message_controller.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "backend/messaging/admin_messaging_service.h"
#include "backend/team/team_service.h"
#include "data/profile/user_data.h"
#include "data/puzzle/level_design_data.h"
#include "engine/core/container.h"
#include "engine/core/parse.h"
#include "hud/common_injectables.h"
#include "hud/wallet/currencies_current_value_controller.h"
#include "navigation/popups/messages/message_popups.h"
#include "platform/cloud/crash_reporter.h"

namespace lorvane::backend {

namespace {

// A type of its own lets reports made by this controller be told from exceptions that were really
// thrown.
class AdminMessageException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

void AdminMessageController::InitializeController() { Tasks.Forget(LoadAdminMessages(Lifetime())); }

Task<> AdminMessageController::LoadAdminMessages(CancellationToken token) {
  const auto waiting = co_await messaging_->GetMessagesAsync(token);
  if (waiting.IsErr()) {
    const auto& [error, cause] = waiting.Error();
    // Only an unexpected exception is worth a report; having no messages or an unavailable service
    // ends the load quietly.
    if (error == GetMessagesError::InnerException) crashReporter_->ReportNonFatal(cause);
    co_return;
  }
  for (const UserAdminMessage& received : waiting.Value()) {
    const auto message = Read(received);
    // The id decides what counts as the same message: if the answer holds id 7 twice, only the
    // first is queued.
    const bool isNew = std::ranges::find(messages_, received.Id, &AdminMessageData::Id) == messages_.end();
    if (message && isNew) messages_.push_back(*message);
  }
}

// Gives nothing for a message that cannot be used. Such a message never enters the queue, so this
// controller does not mark it as received either.
std::optional<AdminMessageController::AdminMessageData> AdminMessageController::Read(
    const UserAdminMessage& message) const {
  const auto as = [&](Types type, int value = 0) {
    return AdminMessageData{message.Id, message.DisplayText, type, value};
  };
  // Parsed for every type but used only by Level and Coins, so a Text message with empty or
  // non-numeric data is still accepted.
  const auto number = ParseInteger<int>(message.Data);
  if (message.Type == "Text") return as(Types::Text);
  if (message.Type == "StopAds") return as(Types::StopAds);
  if (message.Type == "Level") return number ? std::optional(as(Types::Level, *number)) : std::nullopt;
  if (message.Type != "Coins") {
    Report(fmt::format("Unknown message type {}, message id {}", message.Type, message.Id));
    return std::nullopt;
  }
  if (number) return as(Types::Coins, *number);
  Report(fmt::format("Coins message has invalid coins value {}, message id {}", message.Data, message.Id));
  return std::nullopt;
}

// The entry leaves the queue before the server is asked, so a failed mark is not tried again from
// this queue, and the next call moves on to the following message.
std::optional<Observable<Unit>> AdminMessageController::Check() {
  if (messages_.empty()) return std::nullopt;
  AdminMessageData next = std::move(messages_.front());
  messages_.pop_front();
  // Select maps the text to the popup's own observable and Switch flattens it, so the caller's
  // wait lasts as long as the popup. Without a text, a ready-made Unit takes the popup's place.
  return ToObservable(Receive(std::move(next), Lifetime()), Tasks)
      .Select([this](const std::optional<std::string>& text) {
        return text ? common_->SimpleNormalMessagePopupEntity->DisplayMessage(*text)
                    : Observable<Unit>::Return({});
      })
      .Switch();
}

Task<std::optional<std::string>> AdminMessageController::Receive(AdminMessageData message,
                                                                 CancellationToken token) {
  const auto marked = co_await messaging_->MarkAsReceivedAsync({message.Id}, token);
  // When Apply returns false the text is dropped too, so the player is not told of a level that
  // was not granted.
  if (marked.IsOk()) co_return Apply(message) ? std::optional(message.Message) : std::nullopt;

  const auto& [error, cause] = marked.Error();
  if (error == MarkAsReceivedError::InnerException) crashReporter_->ReportNonFatal(cause);
  if (error == MarkAsReceivedError::Error) {
    Report(fmt::format("Can't mark message as received, message id {}", message.Id));
  }
  // A scene that is going away must not move on to its next popup.
  token.ThrowIfCancellationRequested();
  co_return std::nullopt;
}

// Only a Level message can return false; the other types always count as applied.
bool AdminMessageController::Apply(const AdminMessageData& message) {
  switch (message.Type) {
    case Types::Coins: AddCoins(message.IntValue); break;
    case Types::Level: return UnlockLevel(message);
    case Types::StopAds:
      // Whoever follows the flag reads the mode.
      common_->UserData->SetADRemovalPurchaseMode("AdminMessage");
      common_->UserData->ADRemovalEnabled.SetValue(true);
      break;
    case Types::Text: break;
  }
  return true;
}

// Support may also take coins away, but no more than there are.
void AdminMessageController::AddCoins(int amount) {
  const std::int64_t before = common_->Wallet->Balance(hud::CurrencyType::Coins);
  // The transaction carries the clamped difference, not the amount asked for. With 100 coins and
  // an amount of -150, after is 0 and -100 is booked. The sum is made in 64 bits, so a large gift
  // on a large balance is capped at the int maximum instead of overflowing.
  const std::int64_t after = std::clamp<std::int64_t>(before + amount, 0, std::numeric_limits<int>::max());
  common_->Wallet->AddTransaction(hud::CurrencyType::Coins, hud::UpdateReason::Debug,
                                  static_cast<int>(after - before));
}

bool AdminMessageController::UnlockLevel(const AdminMessageData& message) {
  data::UserData& profile = *common_->UserData;
  // Messages count levels from one, the profile from zero: level 12 becomes index 11. Widening
  // before the subtraction keeps even the smallest int from overflowing.
  const std::int64_t levelIndex = std::int64_t{message.IntValue} - 1;
  // Equality counts as already unlocked: with index 11 unlocked, a message for level 12 changes
  // nothing. This keeps a message from setting the player back.
  if (profile.HighestUnlockedLevel() >= levelIndex) {
    Report(fmt::format("Actual user highest unlocked level {} is higher than message level {}, message id {}",
                       profile.HighestUnlockedLevel(), message.IntValue, message.Id));
    return false;
  }
  // With nbLevel at 100, level 100 has index 99 and is still a main level, while level 101 has
  // index 100 and goes to the expert levels under that same running index.
  if (levelIndex < common_->LevelDesign->nbLevel) {
    profile.UnlockMainLevel(levelIndex);
  } else {
    profile.UnlockExpertLevel(levelIndex);
  }
  profile.LastPlayedMainLevel.SetValue(levelIndex);
  // Runs among the root container's tasks with an empty token, so the update to the team server is
  // not tied to this controller's lifetime.
  common_->Container->Root().Tasks().Forget(teamService_->SetMemberLevelAsync(levelIndex, {}));
  return true;
}

void AdminMessageController::Report(const std::string& problem) const {
  crashReporter_->ReportNonFatal(std::make_exception_ptr(AdminMessageException(problem)));
}

}  // namespace lorvane::backend
