/*
 * Fetches assets by address: a timeline goes to its player once loaded, and a template is
 * instantiated under the loader's object on waking.
 */
#include "presentation/edition/referenced_loaders.h"

#include "engine/assets/assets.h"
#include "presentation/assets/addressables_helper.h"

namespace lorvane::presentation {

void ReferencedTimelineHolder::LoadReferencedAsset() {
  using TimelinePtr = std::shared_ptr<const Timeline>;
  assets_->Load<TimelinePtr>(nameReference_)
      .Subscribe([this](const TimelinePtr& timeline) {
        if (timeline) director_->SetTimeline(timeline);
      })
      .AddTo(Disposable);
}

void ReferencedTimelineHolder::Awake() {
  // Without the flag, nothing loads until LoadReferencedAsset is called from outside.
  if (loadOnAwake_) LoadReferencedAsset();
}

void PrefabLoader::Awake() { addressables_->InstantiateAssetAsync(nameReference_, Vec2{0}, 0, Object()); }

}  // namespace lorvane::presentation
