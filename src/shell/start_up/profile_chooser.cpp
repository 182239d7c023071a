#include "shell/start_up/profile_chooser.h"

#include "backend/cloud_save/cloud_save_controller.h"
#include "backend/sign_in/login_marker.h"
#include "data/profile/user_data.h"
#include "engine/core/log.h"
#include "engine/text/culture.h"
#include "foundation/settings/settings.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/crash_reporter.h"

namespace lorvane::shell {

bool IsFurtherOn(const data::UserData& profile, const data::UserData& other) {
  return profile.SaveCount() > other.SaveCount() ||
         profile.HighestUnlockedLevel() > other.HighestUnlockedLevel() ||
         profile.DailyPuzzleLastCompletedPuzzleDate() > other.DailyPuzzleLastCompletedPuzzleDate();
}

bool IsCloudProfilePreferred(const data::UserData& cloud, const data::UserData& device) {
  return cloud.UserId() != device.UserId() || IsFurtherOn(cloud, device);
}

bool IsDefaultFileAhead(const data::UserData& local, const data::UserData& connected,
                        std::string_view playerId) {
  return !local.WelcomePackJustGiven() && local.UserId() == playerId && IsFurtherOn(local, connected);
}

Task<ProfileChooser::Profile> ProfileChooser::GetUser(std::optional<platform::CloudUser> cloudUser,
                                                      CancellationToken token) {
  if (loginMarker_->IsChoicePending()) {
    // The player quit after signing in and before choosing which progress to keep: this device's stays.
    if (cloudUser) {
      log::Warning("[StartUpController] Signing out of an account whose progress was never chosen");
      cloudAuth_->SignOut();
      cloudUser.reset();
    }
    loginMarker_->SetChoicePending(false);
  }
  RecordSignIn(cloudUser);
  if (!cloudUser) co_return Load(false);
  try {
    const CancellationSource patience = CancellationSource::Linked(token);
    patience.CancelAfter(CloudPatience);
    co_return co_await ChooseFor(*cloudUser, patience.Token());
  } catch (const OperationCanceled&) {
    // The cloud cancelling its own request, or taking too long, is one more way for it to fail.
    if (token.IsCancellationRequested()) throw;
    log::Error("[StartUpController] Cannot retrieve login data");
  } catch (const std::exception&) {
    log::Error("[StartUpController] Cannot retrieve login data");
    log::Exception(std::current_exception());
  }
  co_return LoadWithoutCloudDocument(false);
}

Task<ProfileChooser::Profile> ProfileChooser::ChooseFor(platform::CloudUser cloudUser,
                                                        CancellationToken token) {
  std::optional<Json> document = co_await cloudSave_->GetDataAsync(cloudUser, token);
  if (!document) co_return LoadWithoutCloudDocument(true);

  const auto cloud = std::make_shared<data::UserData>(Host(), *std::move(document), true);
  Profile device = Load(true);
  const std::string playerId = device->WelcomePackJustGiven() ? cloud->UserId() : device->UserId();
  if (Profile local = Load(false); IsDefaultFileAhead(*local, *device, playerId)) {
    device = std::move(local);
    device->SetConnected(true);
    device->Flush();
  }
  const Profile chosen = IsCloudProfilePreferred(*cloud, *device) ? cloud : device;
  co_await WithCancellation(cloudSave_->BackupAsync(cloudUser, chosen), token);
  chosen->OverwriteDefault();
  co_return chosen;
}

// If the signed-in player's file is lost or behind, the default file holds their progress. It only takes the
// connected file's place when there is no cloud document that it could later be copied over.
ProfileChooser::Profile ProfileChooser::LoadWithoutCloudDocument(bool cloudIsKnownEmpty) const {
  Profile connected = Load(true);
  Profile local = Load(false);
  if (!connected->WelcomePackJustGiven() && !IsDefaultFileAhead(*local, *connected, connected->UserId())) {
    // A document that could not be read may have been taken further on another device. Played as a local
    // profile, this one is never copied over it, and its progress waits in the default file.
    if (!cloudIsKnownEmpty) connected->SetConnected(false);
    return connected;
  }
  if (cloudIsKnownEmpty) {
    local->SetConnected(true);
    local->Flush();
  }
  return local;
}

ProfileChooser::Profile ProfileChooser::Load(bool connected) const {
  return std::make_shared<data::UserData>(Host(), connected);
}

data::ProfileHost ProfileChooser::Host() const {
  return {*files_, *clock_, *random_, settings_->Version(), Culture::Current().LanguageCode()};
}

void ProfileChooser::RecordSignIn(const std::optional<platform::CloudUser>& cloudUser) {
  loginMarker_->Save(cloudUser);
  crashReporter_->SetMetadata(platform::CloudUserIdMetadata, cloudUser ? cloudUser->UserId : "none");
  crashReporter_->SetMetadata(platform::CloudProviderIdMetadata, cloudUser ? cloudUser->ProviderId : "none");
}

}  // namespace lorvane::shell
