// Loading and saving the profile. Its values and their rules are in user_data_values.cpp.
#include "data/profile/user_data.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "data/profile/retired_keys.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace lorvane::data {
namespace {

constexpr std::int64_t CurrentSaveVersion = 11;
// The save count stops here instead of overflowing.
constexpr std::int64_t MaxSaveCount = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t WelcomeCoins = 200;
constexpr std::string_view BackupMarker = "backed_up";

// A new id is drawn only when there is no file at all.
Json LoadOrCreate(const ProfileHost& host, bool connected) {
  if (auto values = ProfileFile(host.Files, connected).Load()) return *std::move(values);
  return Json::Object{{std::string(ProfileKeys::UserId), host.Random.NewGuid()}};
}

}  // namespace

// Hands over to the other constructor, so profiles from a file and from the cloud get the same
// start-up steps.
UserData::UserData(ProfileHost host, bool connected)
    : UserData(host, LoadOrCreate(host, connected), connected) {}

UserData::UserData(ProfileHost host, Json document, bool connected)
    : ProfileStore(std::move(document)), host_(std::move(host)), connected_(connected) {
  SetMinimalData();
  CheckConsecutiveDaysPlayed();
}

UserData::~UserData() = default;

std::filesystem::path UserData::GetPath(platform::IFiles& files, bool connected) {
  return ProfileFile(files, connected).Path();
}

void UserData::SetMinimalData() {
  if (!HasKey(ProfileKeys::Version)) SetVersion(CurrentSaveVersion);
  // The key's presence decides, not the amount, so a player who has spent everything gets no
  // second gift.
  if (!HasKey(CoinsKey)) {
    welcomePackJustGiven_ = true;
    SetAccountBalance(WelcomeCoins);
  }
}

// With a count of 4, a last visit yesterday gives 5 and one three days ago gives 1. A last visit
// today, or a later date left by a clock since set back, keeps 4.
void UserData::CheckConsecutiveDaysPlayed() {
  const DateTime today = host_.Clock.Today();
  const DateTime yesterday = today.AddDays(-1);
  if (LastDayPlayed() == yesterday) {
    SetValue(ProfileKeys::ConsecutiveDaysPlayed, std::int64_t{ConsecutiveDaysPlayed()} + 1);
  } else if (LastDayPlayed() < yesterday) {
    SetConsecutiveDaysPlayed(1);
  }
  // Must come last, as the comparisons above need the previous date.
  SetLastDayPlayed(today);
}

bool UserData::Write() {
  if (!IsDirty() || isSavingSuspended_) return false;
  const std::int64_t previousCount = SaveCount();
  // 41 becomes 42, and the maximum stays as it is. The count and the version are set before the
  // files are written so that both files contain them.
  SetSaveCount(std::min(previousCount, MaxSaveCount - 1) + 1);
  SetAppVersion(host_.AppVersion);

  // The default file always holds a copy of the profile in use, for launches without a connection. It is
  // written even when the other file could not be.
  const bool isConnectedFileCurrent = !connected_ || OverwriteConnected();
  // OverwriteDefault stands first because && would skip it after a failed connected write.
  const bool isWritten = OverwriteDefault() && isConnectedFileCurrent;
  // Cleaning has to wait until now, since the setters above mark the profile dirty.
  if (isWritten) {
    MarkClean();
  } else {
    // Retries must not make this copy look newer than the cloud's.
    SetSaveCount(previousCount);
  }
  return isWritten;
}

bool UserData::FlushImmediate() {
  // Write turns away a clean profile, so it is marked dirty first. Suspended saving still gives
  // false.
  Flush();
  return Write();
}

bool UserData::OverwriteConnected() { return !isSavingSuspended_ && connectedFile_.Save(Values()); }

bool UserData::OverwriteDefault() { return !isSavingSuspended_ && defaultFile_.Save(Values()); }

// The result can be dropped: after a failure the profile stays dirty, and the write at the end of
// the frame tries again.
void UserData::EndDraw() { Write(); }

bool UserData::IsBackupMarked() const { return SaveType() == BackupMarker; }

void UserData::SetIsBackupMarked(bool marked) { SetSaveType(std::string(marked ? BackupMarker : "")); }

void UserData::RemoveExperimentsKeys() {
  // RemoveKey marks the profile dirty only if it removed something, so launches after the first
  // cleaning cause no save here.
  for (const std::string_view key : ProfileKeys::FinishedExperiments) RemoveKey(key);
}

std::string UserData::ToString() const {
  return fmt::format("Connected: {}, data: {}", connected_, GetJsonData());
}

}  // namespace lorvane::data
