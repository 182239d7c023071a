// The profile's values and their rules, apart from those about levels and words (user_data_progress.cpp).
#include <chrono>

#include "data/dates/chrono.h"
#include "data/profile/user_data.h"
#include "engine/core/clock.h"

namespace lorvane::data {
namespace {

// A stored locale with this value counts as no choice at all, just like an empty one.
constexpr std::string_view FollowTheDevice = "auto";

namespace WateringCan {
// The states are ordered and each includes the ones before it: a can at Drained is also unlocked
// with its tutorial done. The getters therefore compare with >=, and a new state must keep this
// order.
constexpr std::int64_t Unlocked = 1;
constexpr std::int64_t TutoDone = 2;
constexpr std::int64_t Drained = 3;
}  // namespace WateringCan

std::int64_t WateringCanState(const ProfileStore& store) {
  return store.GetValue<std::int64_t>(ProfileKeys::WateringCanState);
}

// The newer dates count their days from here, not from 1970.
DateTime DateEpoch() { return {2022, 1, 1}; }

// The store holds a number of days since DateEpoch: 0 reads as 1 January 2022 and 31 as 1 February
// 2022.
DateTime GetDay(const ProfileStore& store, std::string_view key) {
  return Chrono::FromDays(Chrono::ToDays(DateEpoch()) + store.GetValue<int>(key));
}

// The cast drops the time of day: 3 January 2022 at 18:00 is stored as 2 and comes back from
// GetDay as 3 January at midnight.
void SetDay(ProfileStore& store, std::string_view key, DateTime date) {
  store.SetValue<std::int64_t>(key,
                               std::chrono::duration_cast<std::chrono::days>(date - DateEpoch()).count());
}

std::string CardKey(std::string_view keyPrefix, std::string_view cardId) {
  return std::string(keyPrefix).append(cardId);
}

}  // namespace

// Each use of this macro defines a getter with its fallback and a setter that stores the value
// unchanged. It has to be defined before the list is included. Values with a rule of their own are
// written by hand below.
#define PROFILE_VALUE(Type, Name, key, fallback)                        \
  Type UserData::Name() const { return GetValue<Type>(key, fallback); } \
  void UserData::Set##Name(const Type& value) { SetValue(key, value); }
#include "data/profile/plain_values.inc"

bool UserData::WateringCanUnlocked() const { return WateringCanState(*this) >= WateringCan::Unlocked; }

void UserData::SetWateringCanUnlocked(bool unlocked) {
  // Without this return, unlocking a can that is already at TutoDone or Drained would throw it
  // back to Unlocked. Locking removes the key, which forgets the tutorial and the drained state
  // too.
  if (unlocked == WateringCanUnlocked()) return;
  if (unlocked) {
    SetValue(ProfileKeys::WateringCanState, WateringCan::Unlocked);
  } else {
    RemoveKey(ProfileKeys::WateringCanState);
  }
}

bool UserData::WateringCanTutoDone() const { return WateringCanState(*this) >= WateringCan::TutoDone; }

void UserData::SetWateringCanTutoDone(bool done) {
  // Keeps a drained can drained when the tutorial is marked done again. Otherwise, marking it done
  // on a locked can also unlocks it, and undoing it from TutoDone or Drained returns to Unlocked.
  if (done == WateringCanTutoDone()) return;
  SetValue(ProfileKeys::WateringCanState, done ? WateringCan::TutoDone : WateringCan::Unlocked);
}

bool UserData::WateringCanDrained() const { return WateringCanState(*this) >= WateringCan::Drained; }

void UserData::SetWateringCanDrained(bool drained) {
  // Only the step between TutoDone and Drained is allowed, in either direction. Draining a can
  // that is locked or whose tutorial is not done changes nothing.
  if (WateringCanState(*this) != (drained ? WateringCan::TutoDone : WateringCan::Drained)) return;
  SetValue(ProfileKeys::WateringCanState, drained ? WateringCan::Drained : WateringCan::TutoDone);
}

std::int64_t UserData::Item5Balance() const { return GetValue<std::int64_t>(ProfileKeys::Item5Balance); }

void UserData::SetItem5Balance(std::int64_t balance) {
  // The old balance must be read before the new one is written, since only the passage from above
  // 0 to 0 or less counts as running out. Going from 3 to -2 stores 0 and drains the can. Raising
  // the balance later does not undo the drained state here.
  const bool runsOut = balance <= 0 && Item5Balance() > 0;
  SetValue(ProfileKeys::Item5Balance, runsOut ? 0 : balance);
  if (runsOut) SetWateringCanDrained(true);
}

bool UserData::ChangedLocale() const {
  const std::string locale = PreferredLocale();
  return !locale.empty() && locale != FollowTheDevice;
}

void UserData::ResetPreferredLocale() { RemoveKey(ProfileKeys::PreferredLocale); }

// The player's own choice comes first. With no locale stored, or "auto", the device's language is
// used.
std::string UserData::Language() const { return ChangedLocale() ? PreferredLocale() : host_.DeviceLanguage; }

// Any recorded answer counts as seen, whether it was a yes or a no.
bool UserData::HasGdprBeenSeen() const { return !GdprAcceptMode().empty(); }

DateTime UserData::LastHintSaleStartingDateTime() const {
  return Chrono::FromSeconds(LastHintSaleStartingDate());
}

void UserData::SetLastHintSaleStartingDateTime(DateTime date) {
  SetLastHintSaleStartingDate(Chrono::ToSeconds(date));
}

// Restarts the sale's clock at the present time, in UTC, rather than clearing the date.
void UserData::ResetLastHintSaleStartingDate() { SetLastHintSaleStartingDateTime(host_.Clock.UtcNow()); }

DateTime UserData::LastDayPlayed() const { return GetDay(*this, ProfileKeys::LastDayPlayed); }

void UserData::SetLastDayPlayed(DateTime date) { SetDay(*this, ProfileKeys::LastDayPlayed, date); }

DateTime UserData::LastRegisteredEventDate() const {
  return GetDay(*this, ProfileKeys::LastRegisteredEventDate);
}

void UserData::SetLastRegisteredEventDate(DateTime date) {
  SetDay(*this, ProfileKeys::LastRegisteredEventDate, date);
}

std::string UserData::LastSeenLeaderboardEvent() const {
  return GetValue<std::string>(ProfileKeys::LastSeenLeaderboardEvent);
}

void UserData::SetLastSeenLeaderboardEvent(const std::string& eventId) {
  // The same event seen twice in a row counts once. Only the latest id is kept, so A, A, B adds 2
  // while A, B, A adds 3.
  if (eventId == LastSeenLeaderboardEvent()) return;
  SetValue(ProfileKeys::LastSeenLeaderboardEvent, eventId);
  SetNbLeaderboardSeen(NbLeaderboardSeen() + 1);
}

// Despite its name this is a text record, kept here as it is given, with no parsing or check.
std::string UserData::AvatarCount() const { return GetValue<std::string>(ProfileKeys::AvatarCount); }

void UserData::SetAvatarCount(const std::string& record) { SetValue(ProfileKeys::AvatarCount, record); }

std::string UserData::LastKnownAvatar() const { return GetValue<std::string>(ProfileKeys::LastKnownAvatar); }

void UserData::SetLastKnownAvatar(const std::string& avatar) {
  SetValue(ProfileKeys::LastKnownAvatar, avatar);
}

std::string UserData::CollectiblesItemCount() const {
  return GetValue<std::string>(ProfileKeys::CollectiblesItemCount);
}

void UserData::SetCollectiblesItemCount(const std::string& record) {
  SetValue(ProfileKeys::CollectiblesItemCount, record);
}

std::int64_t UserData::GetCollectibleCount(std::string_view cardId) const {
  return GetValue<std::int64_t>(CardKey(ProfileKeys::CollectibleCount, cardId));
}

bool UserData::GetCollectibleRewardConsumed(std::string_view cardId) const {
  return GetValue<bool>(CardKey(ProfileKeys::CollectibleRewardConsumed, cardId));
}

// Removes one entry of one card. The caller picks the prefix, and the key is built as it is for
// the collectible getters.
void UserData::DeleteOldCollectibleData(std::string_view keyPrefix, std::string_view cardId) {
  DeleteSaveKey(CardKey(keyPrefix, cardId));
}

}  // namespace lorvane::data
