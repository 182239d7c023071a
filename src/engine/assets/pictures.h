// The packaged pictures, by address.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace lorvane::inline engine {

// Sprites are shared handles, so a picture lasts for as long as anything shows it.
class Pictures {
 public:
  // Reads the index of the package's "art" folder; pixels are read when they are first drawn.
  explicit Pictures(const std::filesystem::path& package);

  bool Has(std::string_view address) const;
  std::vector<std::string> Addresses() const;
  // Empty for an empty address, and for a missing picture, which is logged once.
  Sprite Get(std::string_view address);

  // Frees the large pictures that nobody holds any more. Small ones are cheaper to keep than to read again.
  void ReleaseUnused();

 private:
  struct Entry {
    Vec2 Size{0};
    Insets Slice;
    Sprite Loaded;
    bool Missing = false;

    bool IsLarge() const;
  };

  void Open(const std::string& address, Entry& entry);

  std::filesystem::path folder_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace lorvane::inline engine
