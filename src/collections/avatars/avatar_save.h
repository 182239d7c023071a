// The player's avatars: how many pieces of each they hold, and which one they show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::platform {
class ICrypto;
}

namespace lorvane::data {
class IAvatarUserDataSerialized;
}

namespace lorvane::collections {

class IAvatarUserData {
 public:
  virtual ~IAvatarUserData() = default;

  // The pieces held, or UnlockedAvatarCount.
  virtual int GetAvatarCount(std::string_view avatarId) = 0;
  virtual void SetAvatarCount(std::string_view avatarId, int count) = 0;
  // False until a count has been asked for, which the bags do when the scene starts.
  virtual bool HasAnyAvatarsOrPieces() const = 0;

  virtual std::string LastKnownAvatar() const = 0;
  virtual void SetLastKnownAvatar(const std::string& avatarId) = 0;

  // The next access reads the profile again.
  virtual void Reset() = 0;
};

// Stored as Base64: for each avatar, the first four bytes of its id's MD5 digest and a signed byte.
class AvatarSave final : public IAvatarUserData {
 public:
  AvatarSave(data::IAvatarUserDataSerialized& serializedData, const platform::ICrypto& crypto)
      : serializedData_(serializedData), crypto_(crypto) {}

  int GetAvatarCount(std::string_view avatarId) override;
  void SetAvatarCount(std::string_view avatarId, int count) override;
  bool HasAnyAvatarsOrPieces() const override;
  std::string LastKnownAvatar() const override;
  void SetLastKnownAvatar(const std::string& avatarId) override;
  void Reset() override { items_.reset(); }

 private:
  struct SaveItem {
    std::string Id;
    std::int8_t Count = 0;
  };

  std::string HashId(std::string_view avatarId) const;
  std::vector<SaveItem>& Items();
  std::vector<SaveItem> Read() const;
  void Write();

  data::IAvatarUserDataSerialized& serializedData_;
  const platform::ICrypto& crypto_;
  std::optional<std::vector<SaveItem>> items_;
};

}  // namespace lorvane::collections
