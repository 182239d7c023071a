#include "shell/start_up/profile_chooser.h"

#include "backend/cloud_save/cloud_save_controller.h"
#include "backend/sign_in/login_marker.h"
#include "data/profile/user_data.h"
#include "engine/core/log.h"
#include "engine/text/culture.h"
#include "foundation/settings/settings.h"
#include "platform/cloud/crash_reporter.h"

namespace lorvane::shell {

bool IsCloudProfilePreferred(const data::UserData& cloud, const data::UserData& device) {
  return cloud.UserId() != device.UserId() || cloud.SaveCount() > device.SaveCount() ||
         cloud.HighestUnlockedLevel() > device.HighestUnlockedLevel() ||
         cloud.DailyPuzzleLastCompletedPuzzleDate() > device.DailyPuzzleLastCompletedPuzzleDate();
}

Task<ProfileChooser::Profile> ProfileChooser::GetUser(std::optional<platform::CloudUser> cloudUser,
                                                      CancellationToken token) {
  RecordSignIn(cloudUser);
  if (!cloudUser) co_return Load(false);
  try {
    co_return co_await ChooseFor(*cloudUser, token);
  } catch (const OperationCanceled&) {
    // The cloud cancelling its own request is one more way for it to fail.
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
  const Profile device = Load(true);
  const Profile chosen = IsCloudProfilePreferred(*cloud, *device) ? cloud : device;
  co_await cloudSave_->BackupAsync(cloudUser, chosen);
  chosen->OverwriteDefault();
  co_return chosen;
}

// If the signed-in player's file is lost, the default file holds the same progress. It only takes the lost
// one's place when there is no cloud document that it could later be copied over.
ProfileChooser::Profile ProfileChooser::LoadWithoutCloudDocument(bool cloudIsKnownEmpty) const {
  Profile connected = Load(true);
  if (!connected->WelcomePackJustGiven()) return connected;

  Profile local = Load(false);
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
