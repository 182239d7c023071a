// The profile in play, as start-up chooses it. Both streams outlive the scenes.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/subject.h"
#include "foundation/streams/stream_bases.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::data {
// Declared only, since a shared_ptr can hold and copy a pointer to an incomplete type. Code that
// reads the profile has to include its definition.
class UserData;
}

namespace lorvane::contracts {

// Replays the latest profile.
class IUserChangedStream : public IStream<std::shared_ptr<data::UserData>> {};

class UserChangedStream final : public RepeatableStream<IUserChangedStream> {
 public:
  // Done in the body, where users_ is already constructed. The base is constructed before the
  // members, so handing it the subject any earlier would pass one that does not exist yet.
  UserChangedStream() { SetObservable(users_); }

  void SetUser(const std::shared_ptr<data::UserData>& user) { users_.OnNext(user); }

 private:
  Subject<std::shared_ptr<data::UserData>> users_;
};

struct StartupCompletedData {
  // May be empty, so listeners must check it before they read the user.
  std::optional<platform::CloudUser> CloudUser;
  std::shared_ptr<data::UserData> UserData;
};

class IStartupCompletedStream : public IStream<StartupCompletedData> {};

class IStartupCompletedSubject {
 public:
  virtual ~IStartupCompletedSubject() = default;
  virtual void StartupCompleted(const StartupCompletedData& startup) = 0;
};

class StartupCompletedStream final : public SubjectStream<IStartupCompletedStream>,
                                     public IStartupCompletedSubject {
 public:
  void StartupCompleted(const StartupCompletedData& startup) override { OnNext(startup); }
};

}  // namespace lorvane::contracts
