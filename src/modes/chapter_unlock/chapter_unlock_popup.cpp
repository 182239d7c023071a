/*
 * Builds, fills and times the popup that shows a newly opened chapter. Display turns the level
 * index into a position and keeps it in data_; ConfigureExposer lists the worlds around that
 * position and opens the player's own into its chapters. The popup needs no input: its in motion
 * includes the viewing time, and LivingLoop does nothing but close it.
 */
#include "modes/chapter_unlock/chapter_unlock_popup.h"

#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_info.h"
#include "engine/ui/mask.h"
#include "modes/chapter_unlock/journey_entries.h"
#include "navigation/popups/popup_binding.h"
#include "presentation/kit/kit.h"

namespace lorvane::modes {
namespace {

using namespace presentation;
using namespace data::PuzzleInfo;

// The longest list fits: the last world, open, after five others.
constexpr float ListHeight =
    (MinListedWorlds + 1) * WorldEntryHeight + OtherWorldNbChapter * ChapterEntryHeight;
// The unlocking swells and sparkles beyond its row.
constexpr float ListSpill = 5 * look::Step;
// Appended to the in motion, since LivingLoop adds no wait of its own.
constexpr Seconds ViewingTime{1.9};

ChapterUnlockPopupFlowExposer BuildChapterUnlockPopup(Kit& kit) {
  const PopupFrame popup = kit.Popup(Text("ChapterUnlock/Title"));
  const Box window = popup.Body().Stack("window").Height(ListHeight).FillWidth();
  window.Object().Add<Mask>().SetPadding(Insets::Symmetric(-ListSpill, 0));
  return {{popup, popup.InMotion().Then(ViewingTime)},
          window.Column("worlds").Gap(0).Align(anchor::Top).Cover()};
}

// Gives the height that they take.
float AddChapters(const Box& list, const ChapterUnlockData& reached) {
  const int chapters = GetNbChapterForWorld(reached.World);
  for (int chapter = 0; chapter < chapters; ++chapter) {
    // The clip is empty for all but the current chapter, whose padlock springs open.
    AddChapterEntry(list, chapter, reached.StageOf(reached.World, chapter)).Play();
  }
  return static_cast<float>(chapters) * ChapterEntryHeight;
}

}  // namespace

Observable<Unit> ChapterUnlockPopupFlowEntity::Display(std::int64_t levelIndex) {
  // Must be set before the popup is displayed, because ConfigureExposer reads it. At throws for an
  // index that does not fit, and then nothing is displayed.
  data_ = ChapterUnlockData::At(levelIndex);
  return DisplayAndGetClosedStream();
}

void ChapterUnlockPopupFlowEntity::ConfigureExposer(navigation::PopupFlowToken,
                                                    ChapterUnlockPopupFlowExposer& exposer) {
  const int lastWorld = GetNbWorld(*levelDesign_);
  const int firstWorld = data_.FirstListedWorld(lastWorld);
  float height = 0;
  for (int world = firstWorld; world <= lastWorld; ++world) {
    // Five worlds are listed, if there are that many, before the height can stop the loop. Five
    // closed rows take 5 * 116 = 580, and OtherWorldNbChapter open chapters among them still leave
    // 116 of ListHeight, so a sixth world fits and a seventh is refused. If the player's world is
    // itself the sixth row, the 580 above it do not yet reach the limit, so it is not cut off.
    if (world >= firstWorld + MinListedWorlds && height >= ListHeight) break;
    AddWorldEntry(exposer.worldChoiceRoot, world, data_.StageOf(world));
    height += WorldEntryHeight;
    if (world == data_.World) height += AddChapters(exposer.worldChoiceRoot, data_);
  }
}

Task<> ChapterUnlockPopupFlowEntity::LivingLoop(Ref<ChapterUnlockPopupFlowExposer>,
                                                navigation::PopupFlowToken token, CancellationToken) {
  co_await Close(token);
}

void ChapterUnlockPopupInstaller(Container& container) {
  navigation::BindPopupFlowEntity<ChapterUnlockPopupFlowEntity>(container, BuildChapterUnlockPopup);
}

}  // namespace lorvane::modes
