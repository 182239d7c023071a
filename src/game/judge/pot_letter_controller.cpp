/*
 * Turns letters traced on the rack into verdicts and steers the guided levels. A loaded level
 * resets the tutorial state and hands out its letters; selection events then feed the word
 * preview, and the end of a trace goes through Judge to FoundWordStream. The controller listens to
 * that same stream, so a valid word comes back to AdvanceTutorial, which shows the next word or
 * ends the tutorial. tutoEnabled_ ties these steps together: while it is set, a word other than
 * the one asked for is refused and shuffling is off.
 */
#include "game/judge/pot_letter_controller.h"

#include "contracts/level/level_streams.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "data/profile/user_data.h"
#include "data/tutorial/tutorial_status.h"
#include "engine/core/log.h"
#include "game/explanations/explanation_popup.h"
#include "game/hints/used_hint_stream.h"
#include "game/judge/word_judge.h"
#include "game/level/current_level.h"
#include "game/rack/rack_tutorial.h"
#include "game/view/game_view_entity.h"
#include "game/view/game_view_exposer.h"
#include "hud/common_injectables.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::game {
namespace {

using data::ValidationStatus;
using presentation::Sfx;

constexpr Seconds HandDelay{1};
// Serves both as the delay before the next tutorial word fades in and as the time navigation stays
// blocked, so the two run side by side.
constexpr Seconds WordRevealTime{2};

LocalizedString TutorialText(const data::LevelData& level, int tutoStep, const std::string& word) {
  if (IsDaily(level)) return Text("Tutorial/TraceStar", word);
  return Text(tutoStep == 0 ? "Tutorial/TraceFirst" : "Tutorial/TraceNext", word);
}

}  // namespace

void PotLetterController::InitializeController() {
  common_->LevelDataLoadedStream->Subscribe([this](const data::LevelData& level) { PrepareRack(level); })
      .AddTo(Disposable);
  exposer_->rackSelection->WordSelectionStream()
      .Subscribe([this](const RackSelectionEvent& event) { OnSelection(event); })
      .AddTo(Disposable);
  exposer_->shuffleButton->OnClickAsObservable().Subscribe([this] { Shuffle(); }).AddTo(Disposable);

  // Stops the display but leaves tutoEnabled_ as PrepareRack set it, since the subscriptions below
  // still test it.
  view_->ReadyToOpen().Subscribe([this] { exposer_->tutorial->Stop(); }).AddTo(Disposable);
  view_->Opened()
      .Where([this] { return tutoEnabled_ && current_->Value->LevelKind() == data::LevelKindEnum::Main; })
      .Subscribe(
          [this] { StartTutorial(static_cast<int>(current_->Value->SavedData().DiscoveredWords().size())); })
      .AddTo(Disposable);
  view_->DailyPuzzleTutoEnded()
      .Where([this] { return tutoEnabled_; })
      .Subscribe([this] { StartTutorial(0); })
      .AddTo(Disposable);
  // Bonus words and repeats carry other statuses, so they leave the tutorial where it is.
  common_->FoundWordStream
      ->Where(
          [](const data::FoundWordData& word) { return word.ValidationStatus == ValidationStatus::Valid; })
      .Subscribe([this](const data::FoundWordData& word) { AdvanceTutorial(*current_->Value, word); })
      .AddTo(Disposable);
  // A hint moves the star, perhaps to another word, which is then the only one accepted.
  usedHints_
      ->Where([this](const UsedHintData& hint) {
        return tutoEnabled_ && hint.IsDailyPuzzle && hint.Reason == UsedHintReason::UseHint;
      })
      .Subscribe([this] { ShowTutorialWord(*current_->Value, 0s); })
      .AddTo(Disposable);
}

void PotLetterController::PrepareRack(const data::LevelData& level) {
  // Must come first: EndTutorial clears tutoEnabled_, which the next line sets for the new level.
  EndTutorial();
  tutoEnabled_ = IsStepByStep(level, *common_->UserData);
  exposer_->rackLetters->Distribute(level.Letters());
}

void PotLetterController::OnSelection(const RackSelectionEvent& event) {
  if (event.Kind == RackLetterSelection::Last) return OnTraceEnded(event);

  if (event.Kind == RackLetterSelection::Init) {
    exposer_->wordPreview.Begin();
    exposer_->tutorial->Suspend();
    wordWritingStream_->OnNext(true);
  }
  exposer_->wordPreview.Write(event.Word());
  if (event.Kind == RackLetterSelection::Removed) {
    common_->SfxController->PlaySfx(Sfx::LetterDeselect);
  } else {
    common_->SfxController->PlayLetterSound(static_cast<int>(event.Tiles.size()));
  }
}

void PotLetterController::OnTraceEnded(const RackSelectionEvent& trace) {
  // Sent ahead of the length test so that a cancelled trace also ends the writing state.
  wordWritingStream_->OnNext(false);
  if (std::ssize(trace.Tiles) < MinLettersToCheckWord) {
    exposer_->wordPreview.Cancel();
    for (const auto& tile : trace.Tiles) tile->Deselect();
    // The first letter suspended the tutorial, and a cancelled trace yields no verdict that could
    // move it on.
    exposer_->tutorial->Resume();
    return;
  }

  const data::FoundWordData verdict = Judge(*current_->Value, trace.Word());
  common_->FoundWordStream->OnNext(verdict);
  exposer_->wordPreview.Validate(verdict.ValidationStatus);
  for (const auto& tile : trace.Tiles) tile->PlayVerdict(verdict.ValidationStatus);
}

data::FoundWordData PotLetterController::Judge(const data::LevelData& level, const std::string& traced) {
  if (tutoEnabled_) {
    const auto asked = TryGetNextTutorialWord(level, tutoStep_);
    // A wrong word is refused before JudgeWord sees it, even if it is on the board. Resume is
    // called here because an Invalid verdict does not pass the filter in front of AdvanceTutorial.
    if (asked && asked->word != traced) {
      exposer_->tutorial->Resume();
      return data::FoundWordData(ValidationStatus::Invalid);
    }
    // With no word to ask for, the tutorial ends and the trace is judged like any other.
    if (!asked) {
      if (IsDaily(level)) AdvanceTutorialStep(level, *common_->UserData);
      EndTutorial();
    }
  }
  return JudgeWord(level, traced);
}

void PotLetterController::Shuffle() {
  if (exposer_->rackSelection->IsTracing() || tutoEnabled_) return;
  common_->SfxController->PlaySfx(Sfx::Shuffle);
  common_->SfxController->PlayClick();
  exposer_->rackLetters->Shuffle();
}

void PotLetterController::StartTutorial(int tutoStep) {
  // On a main level the step is the number of words found: with two in the save it starts at 2 and
  // asks for Words()[2].
  tutoStep_ = tutoStep;
  ShowTutorialWord(*current_->Value, 0s);
}

void PotLetterController::ShowTutorialWord(const data::LevelData& level, Seconds fadeDelay) {
  const auto word = TryGetNextTutorialWord(level, tutoStep_);
  if (!word) {
    log::Error("Could not find next incentive word");
    AdvanceTutorialStep(level, *common_->UserData);
    return EndTutorial();
  }
  exposer_->tutorial->Show(exposer_->rackLetters->TilesFor(word->word),
                           TutorialText(level, tutoStep_, word->word), fadeDelay, HandDelay);
}

// Every level won moves its tutorial on by a step. The daily one also moves on with its first word.
void PotLetterController::AdvanceTutorial(const data::LevelData& level, const data::FoundWordData& word) {
  data::UserData& profile = *common_->UserData;
  // Taken before AdvanceTutorialStep is given the profile, so that the tests further down speak of
  // the level as it was when the word was found.
  const bool wasGuided = IsStepByStep(level, profile);
  const bool hasEnded =
      data::TutorialStatus::IsTutorialEnded(level.LevelKind(), TutorialStepFor(level, profile));
  if (!hasEnded && (word.IsLast() || (wasGuided && IsDaily(level)))) AdvanceTutorialStep(level, profile);
  if (!wasGuided) return;

  if (IsDaily(level)) {
    EndTutorial();
    if (!IsSolved(level)) Tasks.Forget(EndDailyTutorial());
  } else if (++tutoStep_ >= std::ssize(level.Words())) {
    EndTutorial();
  } else {
    ShowTutorialWord(level, WordRevealTime);
    Tasks.Forget(HoldInputWhileTheWordAppears());
  }
}

void PotLetterController::EndTutorial() {
  tutoEnabled_ = false;
  exposer_->tutorial->Stop();
}

Task<> PotLetterController::HoldInputWhileTheWordAppears() {
  common_->NavigationBlockedStream->BlockNavigation(true);
  co_await Delay(WordRevealTime, Lifetime());
  common_->NavigationBlockedStream->BlockNavigation(false);
}

Task<> PotLetterController::EndDailyTutorial() {
  co_await HoldInputWhileTheWordAppears();
  exposer_->RaiseStarBar(*exposer_->dailyPuzzleTutoEndedPopup->Canvas);
  co_await exposer_->dailyPuzzleTutoEndedPopup->Explain();
  exposer_->LowerStarBar();
}

}  // namespace lorvane::game
