#include "presentation/labels/play_button_label_behaviour.h"

#include "data/profile/user_data.h"
#include "engine/text/localized_label.h"

namespace lorvane::presentation {

// The button shows the stored index plus one, so 11 reads as 12, and follows each later change.
void PlayButtonLabelBehaviour::OnInjected() {
  userData_->LastPlayedMainLevel.ObserveAtEndOfFrame()
      .Subscribe(
          [this](std::int64_t index) { ShowText(*label_, localizedString_.Named("LevelName", index + 1)); })
      .AddTo(Disposable);
}

}  // namespace lorvane::presentation
