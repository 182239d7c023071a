/*
 * Nothing remembers the last word drawn, so the same one may come twice running.
 */
#include "presentation/labels/gameboard_reward_label_behaviour.h"

#include "engine/core/random.h"
#include "engine/text/localized_label.h"

namespace lorvane::presentation {

std::vector<LocalizedString> PraiseWords() {
  return {Text("Praise/Great"), Text("Praise/Superb"), Text("Praise/Brilliant"), Text("Praise/WellDone"),
          Text("Praise/Amazing")};
}

void GameboardRewardLabelBehaviour::OnEnable() {
  // Drawn once, before the loop, so that the labels agree. The list must not be empty, or at()
  // throws.
  const LocalizedString& word = words_.at(random_->Index(words_.size()));
  for (const Ref<Label>& label : labels_) ShowText(*label, word);
}

}  // namespace lorvane::presentation
