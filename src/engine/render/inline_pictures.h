// The pictures that text can show between its letters.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"

namespace lorvane::inline engine {

class InlinePictures {
 public:
  // Pictures are numbered from 0 in the order they are added.
  void Add(std::string name, Sprite sprite);

  // Empty if there is none, which is logged once.
  Sprite Find(int index) const;
  Sprite Find(std::string_view name) const;

 private:
  Sprite Missing(const std::string& name) const;

  mutable std::set<std::string> reported_;
  std::vector<std::pair<std::string, Sprite>> pictures_;
};

}  // namespace lorvane::inline engine
