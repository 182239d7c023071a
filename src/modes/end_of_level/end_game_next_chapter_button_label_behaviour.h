// Keeps a label saying what lies beyond the chapter of the level just won.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace lorvane::contracts {
class ILevelCompleteStream;
}

namespace lorvane::modes {

class EndGameNextChapterButtonLabelBehaviour final : public Component {
 public:
  explicit EndGameNextChapterButtonLabelBehaviour(Ref<Label> label) : label_(std::move(label)) {}

 private:
  void OnInjected() override;

  Inject<contracts::ILevelCompleteStream> levelComplete_{*this};
  Ref<Label> label_;
};

}  // namespace lorvane::modes
