#include "backend/cloud_save/cloud_save_controller.h"

#include "data/profile/user_data.h"
#include "engine/core/log.h"
#include "foundation/cloud/cloud_streams.h"
#include "foundation/debug_build.h"

namespace lorvane::backend {

namespace {

using platform::CloudUser;

platform::DocumentPath PathOf(std::string_view collection, const CloudUser& user) {
  return {std::string(collection), user.UserId};
}

}  // namespace

void CloudSaveController::InitializeController() {
  // Start-up reports a cloud that is not there.
  appStream_->Take(1)
      .Subscribe([this] { documents_->SetLogLevel(IsDebugBuild ? log::Level::Debug : log::Level::Error); },
                 [] {})
      .AddTo(Disposable);
}

Task<std::optional<Json>> CloudSaveController::GetDataAsync(const CloudUser& user,
                                                            const CancellationToken& token) {
  return WithCancellation(documents_->ReadAsync(PathOf(Collection, user)), token);
}

Task<std::optional<Json>> CloudSaveController::GetTestDataAsync(CloudUser user, CancellationToken token) {
  auto document = co_await WithCancellation(documents_->ReadAsync(PathOf(CollectionTest, user)), token);
  if (document) co_return document;
  co_return co_await GetDataAsync(user, token);
}

Task<> CloudSaveController::SetDataAsync(const User& user, const data::UserData& profile,
                                         platform::DocumentWrite mode) {
  return SaveDataAsync(user, profile, Collection, mode);
}

Observable<Unit> CloudSaveController::SetData(const User& user, const data::UserData& profile) {
  return ToObservable(SetDataAsync(user, profile), Tasks);
}

Task<> CloudSaveController::BackupAsync(User user, std::shared_ptr<data::UserData> profile) try {
  if (profile->IsBackupMarked()) co_return;
  co_await SaveDataAsync(user, *profile, CollectionBackup);
  profile->SetIsBackupMarked(true);
} catch (...) {
  log::Error("{} Cannot backup login data", Tag());
  log::Exception(std::current_exception());
}

Task<> CloudSaveController::BackupOverrideDataAsync(const User& user, const data::UserData& profile) {
  return SaveDataAsync(user, profile, CollectionOverrideBackup);
}

Task<> CloudSaveController::DeleteData(const CloudUser& user) {
  return WhenAll(documents_->DeleteAsync(PathOf(CollectionBackup, user)),
                 documents_->DeleteAsync(PathOf(Collection, user)));
}

Observable<bool> CloudSaveController::SaveUserData(const Observable<Unit>& saveOn,
                                                   std::shared_ptr<data::UserData> profile) {
  const auto users = userStream_->Catch([] { return Observable<User>::Return(std::nullopt); });
  const auto save = [this, profile](Unit, const User& user) {
    if (!user || !profile->Connected() || profile->IsSavingSuspended())
      return Observable<bool>::Return(false);
    return SetData(user, *profile).Select([] { return true; });
  };
  return saveOn.WithLatestFrom(users, save).Switch().DoOnError([](const std::exception_ptr& error) {
    log::Error("{} Cannot flush the data to the cloud document store because of an error", Tag());
    log::Exception(error);
  });
}

bool CloudSaveController::IsUserKnown() const {
  bool known = false;
  userStream_->Take(1)
      .Subscribe([&known](const User&) { known = true; },
                 [&known](const std::exception_ptr&) { known = true; })
      .Dispose();
  return known;
}

Task<> CloudSaveController::SaveDataAsync(const User& user, const data::UserData& profile,
                                          std::string_view collection, platform::DocumentWrite mode) {
  if (!user || user->UserId.empty() || profile.IsSavingSuspended()) return CompletedTask();
  return documents_->WriteAsync(PathOf(collection, *user), profile.Values(), mode);
}

}  // namespace lorvane::backend
