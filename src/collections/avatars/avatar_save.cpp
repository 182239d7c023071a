/*
 * Keeps the piece counts in memory and mirrors them to the profile as one Base64 text. The first
 * access through Items decodes the text into items_, and later ones use that list until Reset
 * drops it. Each change of a count encodes and stores the whole list again. The last known avatar
 * bypasses the list and goes straight to the profile.
 */
#include "collections/avatars/avatar_save.h"

#include <algorithm>

#include "data/profile/serialized_user_data.h"
#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "platform/crypto.h"

namespace lorvane::collections {
namespace {

constexpr std::size_t HashSize = 4;
constexpr std::size_t EntrySize = HashSize + 1;

}  // namespace

// An avatar without an entry counts as 0 pieces, and asking for it adds none.
int AvatarSave::GetAvatarCount(std::string_view avatarId) {
  const auto item = std::ranges::find(Items(), HashId(avatarId), &SaveItem::Id);
  return item == Items().end() ? 0 : item->Count;
}

void AvatarSave::SetAvatarCount(std::string_view avatarId, int count) {
  const std::string id = HashId(avatarId);
  const auto found = std::ranges::find(Items(), id, &SaveItem::Id);
  SaveItem& item = found != Items().end() ? *found : Items().emplace_back(SaveItem{id});
  // Stored in a signed byte, so a count has to lie between -128 and 127; negative values survive
  // the round trip.
  item.Count = static_cast<std::int8_t>(count);
  Write();
}

bool AvatarSave::HasAnyAvatarsOrPieces() const {
  // An unlocked avatar has a negative count, so the test is for anything but 0.
  return items_ && std::ranges::any_of(*items_, [](const SaveItem& item) { return item.Count != 0; });
}

std::string AvatarSave::LastKnownAvatar() const { return serializedData_.LastKnownAvatar(); }

void AvatarSave::SetLastKnownAvatar(const std::string& avatarId) {
  if (avatarId != LastKnownAvatar()) serializedData_.SetLastKnownAvatar(avatarId);
}

std::string AvatarSave::HashId(std::string_view avatarId) const {
  return crypto_.Md5(avatarId).substr(0, HashSize);
}

std::vector<AvatarSave::SaveItem>& AvatarSave::Items() {
  if (!items_) items_ = Read();
  return *items_;
}

std::vector<AvatarSave::SaveItem> AvatarSave::Read() const {
  const std::string text = serializedData_.AvatarCount();
  const std::optional<std::string> bytes = base64::Decode(text);
  if (!bytes || bytes->size() % EntrySize != 0) {
    log::Error("Cannot read {}", text);
    log::Error("{}", !bytes ? "It is not Base64" : "The record ends inside an entry");
  }

  std::vector<SaveItem> items;
  // Text that does not decode gives an empty list. A record of 12 bytes gives two entries, and its
  // last 2 bytes are left out.
  for (std::size_t at = 0; bytes && at + EntrySize <= bytes->size(); at += EntrySize) {
    items.push_back({bytes->substr(at, HashSize), static_cast<std::int8_t>((*bytes)[at + HashSize])});
  }
  return items;
}

void AvatarSave::Write() {
  std::string bytes;
  for (const SaveItem& item : Items()) bytes += item.Id + static_cast<char>(item.Count);
  serializedData_.SetAvatarCount(base64::Encode(bytes));
}

}  // namespace lorvane::collections
