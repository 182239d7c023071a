/*
 * Shows one word of the list at a time, with a dot for each and its definition read from a file.
 * Arrows and swipes merge into one stream of steps, and a step that stays within the list selects
 * a page. Selecting moves the marked dot, sets the word at once and starts a read, during which a
 * spinner replaces the definition. Configuring adds the dots before the first selection, which
 * needs them.
 */
#include "game/definitions/definitions_popup_controller.h"

#include <algorithm>

#include "data/words/definitions_file.h"
#include "engine/core/packaged.h"
#include "engine/input/input.h"
#include "engine/ui/layout_element.h"
#include "platform/files.h"
#include "presentation/kit/page_dot.h"
#include "presentation/sound/sfx_controller.h"
#include "presentation/swipe/swipe_utils.h"

namespace lorvane::game {
namespace {

constexpr float DotSize = 20;
// Shared between the dots, within these limits for each.
constexpr float TotalDotSpacing = 100;
constexpr float MinDotSpacing = 4;
constexpr float MaxDotSpacing = 20;

}  // namespace

void DefinitionsPopupController::Configure(WordList wordList, std::size_t initialIndex) {
  wordList_ = std::move(wordList);
  AddDots();
  Select(initialIndex);
  ListenForSteps();
}

void DefinitionsPopupController::NavigateDefinition(int step) {
  // Signed, so that a step back from the first word gives -1 and is turned down instead of
  // wrapping round to a huge index.
  const int index = static_cast<int>(selectedWordIndex_) + step;
  if (index >= 0 && index < std::ssize(wordList_)) Select(static_cast<std::size_t>(index));
}

void DefinitionsPopupController::AddDots() {
  for (int page = 0; page < std::ssize(wordList_); ++page) {
    const auto dot = presentation::AddPageDot(exposer_.Dots, page, DotSize, Vec2{DotSize});
    // A great many dots close ranks rather than leave the card.
    dot.Object().Get<LayoutElement>()->SetMin(Axis::Horizontal, 0);
    dotsList_.push_back(dot);
  }
  // Five words or fewer get the full 20, ten get 10, and from 25 on the gap stays at 4.
  exposer_.Dots.Gap(
      std::clamp(TotalDotSpacing / static_cast<float>(wordList_.size()), MinDotSpacing, MaxDotSpacing));
}

void DefinitionsPopupController::ListenForSteps() {
  // Only the arrows click, not the swipes, and they do so even at an end of the list where the
  // page stays.
  const auto clicks = [this](Button& arrow, int step) {
    return arrow.OnClickAsObservable().Do([this] { sfxController_->PlayClick(); }).Select([step] {
      return step;
    });
  };
  presentation::GetNavigationStream(*input_, *exposer_.SwipeArea, {}, true)
      .Select(&presentation::NavigationStep::Step)
      .Merge(clicks(*exposer_.LeftButton, -1), clicks(*exposer_.RightButton, +1))
      .Subscribe([this](int step) { NavigateDefinition(step); })
      .AddTo(Disposable);
}

void DefinitionsPopupController::Select(std::size_t index) {
  // The old dot is released before the new one is marked, so that selecting the same page again
  // leaves its dot marked.
  dotsList_.at(selectedWordIndex_)->SetInteractable(true);
  selectedWordIndex_ = index;
  dotsList_.at(index)->SetInteractable(false);
  exposer_.Word->SetText(wordList_[index].Word);
  reading_ = LoadDefinition(wordList_[index]);
}

// The entry is taken by value because the read may outlast the caller's reference. With no file,
// or if it cannot be copied out of the package, the page shows an empty definition.
Task<> DefinitionsPopupController::LoadDefinition(DefinitionData entry) {
  LoadingState(true);
  data::Definition definition;
  if (!entry.Filepath.empty() &&
      data::Definitions::CopyStreamingAssetToPersistant(*files_, PackagedFolder(), entry.Filepath)) {
    definition = co_await data::Definitions::Read(*files_, entry.Filepath, entry.Address, Tasks().Token());
  }
  SetDefinition(definition);
}

void DefinitionsPopupController::SetDefinition(const data::Definition& definition) const {
  exposer_.Definition->SetText(definition.Text);
  // This must come before the credit is set, since it switches the credit on for any source.
  LoadingState(false);
  exposer_.Source->SetActive(definition.Source == data::DefinitionSource::Wiktionary);
}

void DefinitionsPopupController::LoadingState(bool loading) const {
  exposer_.DefinitionLoading->SetActive(loading);
  exposer_.Source->SetActive(!loading);
  exposer_.Separator->SetActive(!loading);
  exposer_.Definition->SetEnabled(!loading);
}

}  // namespace lorvane::game
