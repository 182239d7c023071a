// Keeps the number of the next level on the play button.
#pragma once

#include "engine/text/localized_string.h"
#include "engine/ui/label.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::presentation {

class PlayButtonLabelBehaviour final : public Component {
 public:
  // The text names {LevelName}.
  explicit PlayButtonLabelBehaviour(Ref<Label> label, LocalizedString localizedString = Text("Level/Name"))
      : label_(std::move(label)), localizedString_(std::move(localizedString)) {}

 private:
  void OnInjected() override;

  Inject<data::UserData> userData_{*this};
  Ref<Label> label_;
  LocalizedString localizedString_;
};

}  // namespace lorvane::presentation
