// Reuses scene objects that come and go often, such as board cells and flying coins.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace lorvane::inline engine {

// `T` is the component by which the pooled objects are known.
template <class T>
class ObjectPool {
 public:
  // Builds one object under the given parent.
  using Factory = std::function<Ref<T>(SceneObject& parent)>;

  explicit ObjectPool(Factory factory) : factory_(std::move(factory)) {}

  // An active object, in front of the parent's other children.
  Ref<T> Acquire(SceneObject& parent) {
    std::erase_if(idle_, [](const Ref<T>& item) { return !item; });
    if (idle_.empty()) return factory_(parent);
    const Ref<T> item = idle_.back();
    idle_.pop_back();
    item->Object().SetParent(parent).SetActive(true);
    return item;
  }

  // Hides the object until it is acquired again. Releasing twice does no harm.
  void Release(const Ref<T>& item) {
    if (!item || std::ranges::find(idle_, item) != idle_.end()) return;
    item->Object().SetActive(false);
    idle_.push_back(item);
  }

 private:
  Factory factory_;
  std::vector<Ref<T>> idle_;
};

}  // namespace lorvane::inline engine
