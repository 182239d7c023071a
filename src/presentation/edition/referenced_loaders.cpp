#include "presentation/edition/referenced_loaders.h"

#include "presentation/assets/addressables_helper.h"

namespace lorvane::presentation {

void ReferencedTimelineHolder::LoadReferencedAsset() {
  using TimelinePtr = std::shared_ptr<const Timeline>;
  const auto loaded = [this](const TimelinePtr& timeline) { director_->SetTimeline(timeline); };
  addressables_->LoadAssetAsync<TimelinePtr>(nameReference_, loaded, {}).AddTo(Disposable);
}

void ReferencedTimelineHolder::Awake() {
  if (loadOnAwake_) LoadReferencedAsset();
}

void PrefabLoader::Awake() { addressables_->InstantiateAssetAsync(nameReference_, Vec2{0}, 0, Object()); }

}  // namespace lorvane::presentation
