// Shows a word of praise, drawn anew each time it is enabled.
#pragma once

#include <vector>

#include "engine/text/localized_string.h"
#include "engine/ui/label.h"

namespace lorvane::inline engine {
class Random;
}

namespace lorvane::presentation {

std::vector<LocalizedString> PraiseWords();

class GameboardRewardLabelBehaviour final : public Component {
 public:
  // All the labels show the same word: one, and its copies behind it.
  explicit GameboardRewardLabelBehaviour(std::vector<Ref<Label>> labels,
                                         std::vector<LocalizedString> words = PraiseWords())
      : labels_(std::move(labels)), words_(std::move(words)) {}

 private:
  void OnEnable() override;

  Inject<Random> random_{*this};
  std::vector<Ref<Label>> labels_;
  std::vector<LocalizedString> words_;
};

}  // namespace lorvane::presentation
