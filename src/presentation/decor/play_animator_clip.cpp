/*
 * Hands the animator the state and a starting offset each time the component is enabled.
 */
#include "presentation/decor/play_animator_clip.h"

#include "engine/core/random.h"

namespace lorvane::presentation {

void PlayAnimatorClip::OnEnable() {
  constexpr std::string_view Offset = "Offset";
  if (clipName_.empty()) return;
  if (isRandomOffset_) animator_->SetFloat(Offset, random_->Between(0, 1));
  // Without a random offset, the animator's own value is used.
  animator_->Play(clipName_, animator_->GetFloat(Offset));
}

}  // namespace lorvane::presentation
