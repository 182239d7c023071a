// Keeps a signed-in player's profile in the cloud: one document, and two copies against accidents.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/observable.h"
#include "foundation/abstract_controller.h"
#include "platform/cloud/cloud_documents.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::inline foundation {
class ICloudAppStream;
class ICloudAuthUserStream;
}  // namespace lorvane::inline foundation

namespace lorvane::data {
class UserData;
}

namespace lorvane::backend {

// A write takes the profile's values as they are at the call. It writes nothing, and succeeds, without a user
// or while the profile's saving is suspended.
class CloudSaveController final : public AbstractController<CloudSaveController> {
 public:
  using User = std::optional<platform::CloudUser>;

  static constexpr std::string_view Collection = "save-states";
  static constexpr std::string_view CollectionBackup = "save-states-backup";
  static constexpr std::string_view CollectionOverrideBackup = "save-states-override-backup";
  static constexpr std::string_view CollectionTest = "save-states-test";

  // The fields of the user's document, from which a UserData is made; none when there is no document.
  Task<std::optional<Json>> GetDataAsync(const platform::CloudUser& user, const CancellationToken& token);
  // The same, but a document in the old test collection comes first.
  Task<std::optional<Json>> GetTestDataAsync(platform::CloudUser user, CancellationToken token);

  Task<> SetDataAsync(const User& user, const data::UserData& profile,
                      platform::DocumentWrite mode = platform::DocumentWrite::Merge);
  // The write starts at the call; the stream tells how it ends.
  Observable<Unit> SetData(const User& user, const data::UserData& profile);

  // Copies a profile once in its life. A failure is only logged, and the next call tries again.
  Task<> BackupAsync(User user, std::shared_ptr<data::UserData> profile);
  // Keeps the cloud profile that the player has chosen to overwrite. It outlives the account.
  Task<> BackupOverrideDataAsync(const User& user, const data::UserData& profile);

  Task<> DeleteData(const platform::CloudUser& user);

  // Writes the profile at each signal, if it is the signed-in player's, and tells whether it did. A failed
  // write is logged and fails the stream.
  Observable<bool> SaveUserData(const Observable<Unit>& saveOn, std::shared_ptr<data::UserData> profile);
  // Whether the cloud has said who is signed in, or failed to. Before that SaveUserData drops its signals.
  bool IsUserKnown() const;

 private:
  void InitializeController() override;
  Task<> SaveDataAsync(const User& user, const data::UserData& profile, std::string_view collection,
                       platform::DocumentWrite mode = platform::DocumentWrite::Merge);

  Inject<platform::ICloudDocuments> documents_{*this};
  Inject<ICloudAppStream> appStream_{*this};
  Inject<ICloudAuthUserStream> userStream_{*this};
};

}  // namespace lorvane::backend
