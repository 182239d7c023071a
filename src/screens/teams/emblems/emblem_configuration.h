// The emblems that a team can choose from. The service stores only an emblem's id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lorvane::inline engine {
class JsonReader;
}

namespace lorvane::screens {

struct EmblemConfiguration {
  struct Emblem {
    std::string Id;
    std::string Image;
  };

  // Throws a JsonError if there is no emblem.
  static EmblemConfiguration Read(const JsonReader& json);

  // The default emblem for an id that is empty or unknown. Of two with one id, the later.
  const Emblem& Get(std::string_view emblemId) const;
  const Emblem& GetDefaultEmblem() const { return Emblems.front(); }

  std::vector<Emblem> Emblems;
  std::string Gold;
  std::string Selection;
};

}  // namespace lorvane::screens
