/*
 * Keeps named sprites in a list and looks them up by position or by name, answering a failed
 * lookup with an empty sprite.
 */
#include "engine/render/inline_pictures.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lorvane::inline engine {

void InlinePictures::Add(std::string name, Sprite sprite) {
  pictures_.emplace_back(std::move(name), std::move(sprite));
}

Sprite InlinePictures::Find(int index) const {
  return index >= 0 && index < std::ssize(pictures_) ? pictures_[static_cast<std::size_t>(index)].second
                                                     : Missing(std::to_string(index));
}

Sprite InlinePictures::Find(std::string_view name) const {
  // The search runs from the front, so of two pictures with the same name the first added is
  // found.
  const auto found = std::ranges::find(pictures_, name, &std::pair<std::string, Sprite>::first);
  return found != pictures_.end() ? found->second : Missing(std::string(name));
}

Sprite InlinePictures::Missing(const std::string& name) const {
  // A missing index is remembered as its digits, in the same set as missing names.
  if (reported_.insert(name).second) log::Error("There is no inline picture {}", name);
  return {};
}

}  // namespace lorvane::inline engine
