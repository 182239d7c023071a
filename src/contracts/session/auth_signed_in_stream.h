// Tells of each sign-in that the player has seen through to its end. It outlives the scenes.
#pragma once

#include "foundation/streams/stream_bases.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::contracts {

class IAuthSignedInStream : public IStream<platform::CloudUser> {};

class IAuthSignedInSubject {
 public:
  virtual ~IAuthSignedInSubject() = default;
  virtual void SignedIn(const platform::CloudUser& user) = 0;
};

class AuthSignedInStream final : public SubjectStream<IAuthSignedInStream>, public IAuthSignedInSubject {
 public:
  void SignedIn(const platform::CloudUser& user) override { OnNext(user); }
};

}  // namespace lorvane::contracts
