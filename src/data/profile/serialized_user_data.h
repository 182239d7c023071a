// The narrow views of the profile through which cards and avatars are saved. Each feature owns the format
// of its texts.
#pragma once

#include <string>

namespace lorvane::data {

class IAvatarUserDataSerialized {
 public:
  virtual ~IAvatarUserDataSerialized() = default;

  virtual std::string AvatarCount() const = 0;
  virtual void SetAvatarCount(const std::string& record) = 0;
  virtual std::string LastKnownAvatar() const = 0;
  virtual void SetLastKnownAvatar(const std::string& avatar) = 0;
  // Writes the profile at once, so that quitting cannot undo a draw.
  virtual void EndDraw() = 0;
};

class ICollectiblesUserDataSerialized {
 public:
  virtual ~ICollectiblesUserDataSerialized() = default;

  virtual std::string CollectiblesItemCount() const = 0;
  virtual void SetCollectiblesItemCount(const std::string& record) = 0;
  // Writes the profile at once, so that quitting cannot undo a draw.
  virtual void EndDraw() = 0;
};

}  // namespace lorvane::data
