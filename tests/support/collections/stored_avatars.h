// The part of a profile that the avatar record is kept in.
#pragma once

#include <string>

#include "data/profile/serialized_user_data.h"

namespace lorvane::collections {

class StoredAvatars final : public data::IAvatarUserDataSerialized {
 public:
  std::string AvatarCount() const override { return Record; }
  void SetAvatarCount(const std::string& record) override { Record = record; }
  std::string LastKnownAvatar() const override { return Selected; }
  void SetLastKnownAvatar(const std::string& avatar) override { Selected = avatar; }
  void EndDraw() override {}

  std::string Record;
  std::string Selected;
};

}  // namespace lorvane::collections
