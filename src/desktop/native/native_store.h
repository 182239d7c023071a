// What the library remembers between launches: the consent, the A/B assignment and the migrations.
#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace lorvane::platform {
class IFiles;
}

namespace lorvane::desktop {

class NativeStore {
 public:
  explicit NativeStore(platform::IFiles& files);

  const Json& operator[](std::string_view key) const { return values_[key]; }
  // If the file cannot be written, the value still holds until the game ends.
  void Set(std::string_view key, Json value);

 private:
  platform::IFiles& files_;
  Json values_;
};

}  // namespace lorvane::desktop
