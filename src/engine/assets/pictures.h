// The packaged pictures, by address.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace lorvane::inline engine {

class PictureReaders;

// Sprites are shared handles, so a picture lasts for as long as anything shows it.
class Pictures {
 public:
  // Reads the index of the package's "art" folder; pixels are read when they are first drawn.
  explicit Pictures(const std::filesystem::path& package);
  ~Pictures();

  bool Has(std::string_view address) const;
  std::vector<std::string> Addresses() const;
  // Empty for an empty address, and for a missing picture, which is logged once.
  Sprite Get(std::string_view address);

  // Frees the large pictures that nobody holds any more. Small ones are cheaper to keep than to read again.
  void ReleaseUnused();

  // From now on a picture is read on another thread as soon as it is asked for, so that a screen about to
  // show need not read its pictures while a frame waits. Landscapes are left to the one who asks.
  void ReadOnWorkers();
  // A mark of the pictures asked for so far, and whether those have all been read.
  std::uint64_t Asked() const;
  bool HaveRead(std::uint64_t asked) const;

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
  std::unique_ptr<PictureReaders> readers_;
};

}  // namespace lorvane::inline engine
