// A list's models. It tells the list how many there are, once the list is ready to hear it.
#pragma once

#include <utility>
#include <vector>

#include "engine/ui/recycling_list.h"

namespace lorvane::presentation {

// Keeps the models and reports their count to the list, but only while the list is ready. Models
// set before that are just stored, and the first SetIsAdapterReady(true) reports them. The list is
// held by reference and must outlive the helper.
template <class Model>
class ItemAsyncDataHelper {
 public:
  ItemAsyncDataHelper(RecyclingList& adapter, bool isAdapterReady, bool keepVelocityOnCountChange = true)
      : adapter_(adapter),
        keepVelocity_(keepVelocityOnCountChange),
        wasReady_(isAdapterReady),
        ready_(isAdapterReady) {}

  int Count() const { return static_cast<int>(models_.size()); }
  // Throw std::out_of_range beyond the list.
  Model& operator[](int index) { return models_.at(static_cast<std::size_t>(index)); }
  const Model& operator[](int index) const { return models_.at(static_cast<std::size_t>(index)); }
  const std::vector<Model>& List() const { return models_; }

  bool IsAdapterReady() const { return ready_; }
  void SetIsAdapterReady(bool ready) {
    ready_ = ready;
    // The exchange lets only the first call notify; later calls just change the flag. A helper
    // constructed as ready has nothing to catch up on, so it does not notify here at all.
    if (!std::exchange(wasReady_, true)) NotifyListChangedExternally();
  }

  void ResetItems(std::vector<Model> models, bool freezeEndEdge = false) {
    models_ = std::move(models);
    NotifyListChangedExternally(freezeEndEdge);
  }
  void NotifyListChangedExternally(bool freezeEndEdge = false) {
    if (ready_) adapter_.ResetItems(Count(), freezeEndEdge, keepVelocity_);
  }

 private:
  RecyclingList& adapter_;
  std::vector<Model> models_;
  bool keepVelocity_;
  bool wasReady_;
  bool ready_;
};

}  // namespace lorvane::presentation
