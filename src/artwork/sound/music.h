// Plays a written score on a sound font's instruments, as a loop.
#pragma once

#include <filesystem>

#include "artwork/sound/wave.h"
#include "engine/core/json_reader.h"

namespace lorvane::artwork {

// The loop is as long as the longest track; shorter tracks repeat. docs/art.md describes the score.
Wave RenderMusic(const JsonReader& score, const std::filesystem::path& soundFont);

}  // namespace lorvane::artwork
