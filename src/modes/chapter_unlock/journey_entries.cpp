/*
 * Draws the rows of the journey list. World and chapter entries share the same steps: AddRow makes
 * the plate, AddMark puts a state icon on it and AddWords writes the name and count. The current
 * chapter also gets a cover with a padlock and a clip that removes it, which the caller has to
 * play.
 */
#include "modes/chapter_unlock/journey_entries.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/ui/particle_system.h"
#include "presentation/kit/pieces.h"
#include "presentation/kit/plate.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::modes {
namespace {

using namespace presentation;

constexpr float ChapterIndent = 5 * look::Step;
constexpr float MarkSize = 52;
constexpr float PadlockSize = 76;
constexpr float PadlockSwing = 22;

// The outer stack takes the full height, gap included, while the visible row stops look::Step
// above its bottom. Callers can therefore add up the entry heights without counting gaps.
Box AddRow(const Box& list, std::string name, float height, float indent, Surface surface) {
  const Box entry = list.Stack(std::move(name)).Height(height).FillWidth();
  return entry.ListRow().Cover({.Left = indent, .Bottom = look::Step}).On(surface, look::RowRadius);
}

// Only the current state's icon differs between callers: an arrow down for a world, a play sign
// for a chapter.
void AddMark(const Box& row, JourneyState state, std::string_view currentIcon) {
  switch (state) {
    case JourneyState::Done: row.Icon("icons/check", MarkSize).Tinted(look::Confirm); break;
    case JourneyState::Current: row.Icon(currentIcon, MarkSize); break;
    case JourneyState::Locked: row.Icon("icons/lock", MarkSize).Tinted(look::Disabled); break;
  }
}

void AddWords(const Box& row, const LocalizedString& name, const JourneyStage& stage, bool withCount) {
  const auto dimmedIfLocked = [&](const LabelPiece& label) {
    if (stage.State == JourneyState::Locked) label.Tinted(look::SoftInk);
  };
  dimmedIfLocked(row.Line(name).Named("name").Grow());
  if (withCount)
    dimmedIfLocked(row.Line("count").Showing(fmt::format("{}/{}", stage.LevelsWon, stage.Levels)));
}

// A locked look lies over the row; its padlock rattles, and it bursts away.
AnimationData AddUnlocking(const Box& row) {
  // Added after the mark and the words, so it hides them until the clip fades it out. The burst
  // belongs to the row instead, and so does not fade with the cover.
  const Box cover = row.Stack("cover").Cover().On(Surface::Sand);
  const PicturePiece padlock = cover.Picture("items/padlock", PadlockSize);
  const auto burst = row.SparkleBurst().Hidden();

  Timeline clip;
  // The padlock rattles from 0.45 to 0.95 seconds; Then moves the steps that follow to the end of
  // that.
  clip.At(0.45s).Wobble(padlock, PadlockSwing, 0.5s).Then();
  clip.Signal(SfxSignal(Sfx::ChestOpening)).Activate(burst).Pulse(row, 1.05f, 0.4s);
  // The padlock doubles in size while the cover fades, and the cover is switched off only
  // afterwards, so the fade can be seen.
  clip.Scale(padlock, 1, 2, 0.3s).Fade(cover, 1, 0, 0.3s).Then().Deactivate(cover);
  return {row.Object().Add<ClipPlayer>().Add("Unlocked", clip)};
}

}  // namespace

void AddWorldEntry(const Box& list, int world, const JourneyStage& stage) {
  const Surface surface = stage.State == JourneyState::Current ? Surface::Highlight : Surface::Sand;
  // Worlds count from 0 in the data but from 1 in the object's name and on the label.
  const Box row = AddRow(list, fmt::format("world_{}", world + 1), WorldEntryHeight, 0, surface);
  AddMark(row, stage.State, "icons/down");
  // Worlds show their count even when locked, as 0 out of their levels.
  AddWords(row, Text("ChapterUnlock/World", world + 1), stage, true);
}

AnimationData AddChapterEntry(const Box& list, int chapter, const JourneyStage& stage) {
  // 0 gives "A" and 2 gives "C". One character has to do, so the chapter must lie between 0 and
  // 25.
  const std::string letter(1, static_cast<char>('A' + chapter));
  const bool isCurrent = stage.State == JourneyState::Current;
  const Box row = AddRow(list, "chapter_" + letter, ChapterEntryHeight, ChapterIndent,
                         isCurrent ? Surface::Gold : Surface::Sand);
  AddMark(row, stage.State, "icons/play");
  // A locked chapter shows its name alone, without a count.
  AddWords(row, Text("ChapterUnlock/Chapter", letter), stage, stage.State != JourneyState::Locked);
  // AddUnlocking comes last because its cover must lie over the finished row.
  return isCurrent ? AddUnlocking(row) : AnimationData{};
}

}  // namespace lorvane::modes
