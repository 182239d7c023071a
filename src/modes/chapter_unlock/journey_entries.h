// The rows of the list of worlds and chapters.
#pragma once

#include "modes/chapter_unlock/journey.h"
#include "presentation/animation/animation_data.h"
#include "presentation/kit/box.h"

namespace lorvane::modes {

// Each includes the gap below the row.
inline constexpr float WorldEntryHeight = 116;
inline constexpr float ChapterEntryHeight = 96;

void AddWorldEntry(const presentation::Box& list, int world, const JourneyStage& stage);
// Gives the clip in which its padlock springs open; only the current chapter has one.
presentation::AnimationData AddChapterEntry(const presentation::Box& list, int chapter,
                                            const JourneyStage& stage);

}  // namespace lorvane::modes
