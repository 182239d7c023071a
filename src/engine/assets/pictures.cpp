/*
 * Serves pictures by address from an index read once, at construction. The index gives each entry
 * its size and slice; Get opens a listed picture on first demand and keeps the handle in its
 * entry, so later calls share it. Addresses outside the index get an entry too, marked Missing,
 * which Has and Addresses pass over. ReleaseUnused drops the large handles that only the entry
 * still holds, and Open calls it before taking in another large picture.
 */
#include "engine/assets/pictures.h"

#include "engine/core/log.h"
#include "engine/core/packaged.h"

namespace lorvane::inline engine {
namespace {

// A picture of 600 by 600 is exactly at the limit and counts as small; 601 by 600 is large.
constexpr float LargeArea = 600 * 600;

Insets ReadSlice(const JsonReader& picture) {
  const auto slice = picture.Find("slice");
  if (!slice) return {};
  const auto sides = slice->List<float>();
  if (sides.size() != 4) slice->Fail("expected left, top, right and bottom");
  return {sides[0], sides[1], sides[2], sides[3]};
}

// A weak pointer is no owner, so a count of 1 means that the handle passed in is the last.
bool IsOnlyHandle(const Sprite& sprite) {
  const std::weak_ptr<const void> identity = sprite.Identity();
  return identity.use_count() == 1;
}

}  // namespace

Pictures::Pictures(const std::filesystem::path& package) : folder_(package / "art") {
  const std::filesystem::path index = folder_ / "index.json";
  log::Guard("Cannot list the pictures", [&] {
    for (const auto& [address, picture] : JsonReader::Parse(ReadWholeFile(index), index).Members()) {
      entries_[address] = {{picture.Get<float>("width"), picture.Get<float>("height")}, ReadSlice(picture)};
    }
  });
}

bool Pictures::Has(std::string_view address) const {
  const auto entry = entries_.find(address);
  return entry != entries_.end() && !entry->second.Missing;
}

std::vector<std::string> Pictures::Addresses() const {
  std::vector<std::string> addresses;
  for (const auto& [address, entry] : entries_) {
    if (!entry.Missing) addresses.push_back(address);
  }
  return addresses;
}

Sprite Pictures::Get(std::string_view address) {
  if (address.empty()) return {};
  // An unknown address gets an entry of zero size, which Open marks Missing; later calls find the
  // mark and do not open it again.
  auto& [name, entry] = *entries_.try_emplace(std::string(address)).first;
  if (!entry.Loaded && !entry.Missing) Open(name, entry);
  return entry.Loaded;
}

void Pictures::ReleaseUnused() {
  for (auto& [address, entry] : entries_) {
    if (entry.Loaded && entry.IsLarge() && IsOnlyHandle(entry.Loaded)) entry.Loaded = {};
  }
}

bool Pictures::Entry::IsLarge() const { return Size.x * Size.y > LargeArea; }

void Pictures::Open(const std::string& address, Entry& entry) {
  // Only listed addresses reach the disk: some come from servers.
  const bool listed = entry.Size != Vec2{0};
  const std::filesystem::path file = folder_ / (address + ".png");
  std::error_code ignored;
  // With the error code, a failed query counts as a missing file instead of throwing.
  entry.Missing = !listed || !std::filesystem::is_regular_file(file, ignored);
  if (entry.Missing) return log::Error("There is no picture {}", address);
  // This empties handles but erases no entry, so the reference to this one stays valid.
  if (entry.IsLarge()) ReleaseUnused();
  entry.Loaded = Sprite::FromFile(file, entry.Size, entry.Slice);
}

}  // namespace lorvane::inline engine
