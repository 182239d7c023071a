// The synthesiser of sound effects: struck voices, made of decaying partials, play short phrases.
#pragma once

#include "artwork/sound/wave.h"
#include "engine/core/json_reader.h"

namespace lorvane::artwork {

// `voices` holds the instruments that the recipe's layers name. docs/art.md describes both.
Wave RenderEffect(const JsonReader& recipe, const JsonReader& voices);

}  // namespace lorvane::artwork
