/*
 * Reads the emblems from JSON and finds them by id, with the first in the list as the default.
 */
#include "screens/teams/emblems/emblem_configuration.h"

#include <algorithm>

#include "engine/core/json_reader.h"

namespace lorvane::screens {

EmblemConfiguration EmblemConfiguration::Read(const JsonReader& json) {
  auto emblems = json["Emblems"].List([](const JsonReader& emblem) {
    return Emblem{.Id = emblem.Get<std::string>("Id"), .Image = emblem.Get<std::string>("Image")};
  });
  if (emblems.empty()) json["Emblems"].Fail("needs at least the default emblem");
  return {std::move(emblems), json.Get<std::string>("Gold"), json.Get<std::string>("Selection")};
}

const EmblemConfiguration::Emblem& EmblemConfiguration::Get(std::string_view emblemId) const {
  const auto found = std::ranges::find(Emblems.rbegin(), Emblems.rend(), emblemId, &Emblem::Id);
  // A match without an image gives the default too, even if an earlier emblem with the same id has
  // one.
  const bool isUsable = found != Emblems.rend() && !emblemId.empty() && !found->Image.empty();
  return isUsable ? *found : GetDefaultEmblem();
}

}  // namespace lorvane::screens
