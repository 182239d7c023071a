/*
 * Fills in the widgets of the end-of-level screen: word counts, the reward and the label of the
 * rewarded-video button. Both reward methods go through one helper, which keeps the coins and the
 * watering can from showing together. Frames are looked up by Completion value in a fixed array,
 * and the serialized groups are exchanged for a project's own through one template.
 */
#include "modes/end_of_level/end_game_view_exposer.h"

#include "engine/text/localized_label.h"

namespace lorvane::modes {
namespace {

void ShowReward(const EndGameViewExposer& view, int amount, bool isCoins) {
  view.coinsReward->SetText(fmt::format("+ {}", amount));
  view.coins->SetActive(isCoins);
  view.wateringCan->SetActive(!isCoins);
  // The video button goes with coins only, so a watering can hides it.
  view.RewardedButton->Object().SetActive(isCoins);
}

template <class Variant>
void Switch(Ref<Variant>& field, const std::string& name, const SceneObject& root,
            presentation::Projects project) {
  presentation::SwitchSerializedField<Variant>({{name, field}}, root, project, name);
}

}  // namespace

void EndGameViewExposer::ConfigureFoundWords(int gridWords, int bonusWords) const {
  const LocalizedString singular = Text("EndGame/WordFound");
  const LocalizedString plural = Text("EndGame/WordsFound");
  // Widened before the addition, so that two large counts can't overflow int.
  TotalWordsCountText->SetText(std::to_string(std::int64_t{gridWords} + bonusWords));
  ShowText(*GridWordsCountText, plural.With(gridWords));
  // Both 0 and 1 take the singular text; the plural starts at 2.
  ShowText(*BonusWordsCountText, (bonusWords < 2 ? singular : plural).With(bonusWords));
}

void EndGameViewExposer::ConfigureRewardedButton(int coinsRewardAmount) const {
  ShowText(*RewardedButtonLabel, Text("EndGame/WatchVideo").Named("CoinsRewardAmount", coinsRewardAmount));
}

void EndGameViewExposer::ShowCoinsReward(int amount) const { ShowReward(*this, amount, true); }

void EndGameViewExposer::ShowWateringCanReward(int amount) const { ShowReward(*this, amount, false); }

std::array<const LevelCompleteFrameExposer*, 3> EndGameViewExposer::Frames() const {
  const EndGameFrameSerializer& frames = *endGameFrameSerializer;
  return {&frames.levelCompleteFrame, &frames.chapterCompleteFrame, &frames.worldCompleteFrame};
}

const LevelCompleteFrameExposer& EndGameViewExposer::FrameOf(Completion completed) const {
  // The enum value is the index, and at() throws for one beyond the three frames.
  return *Frames().at(static_cast<std::size_t>(completed));
}

void EndGameViewExposer::SwitchSerializedFields(presentation::Projects project) {
  Switch(endGameFrameSerializer, "endGameFrameSerializer", *Root, project);
  Switch(endGameAnimationsSerializer, "endGameAnimationsSerializer", *Root, project);
  Switch(endGameLeagueButtonSerializer, "endGameLeagueButtonSerializer", *Root, project);
}

}  // namespace lorvane::modes
