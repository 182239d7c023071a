// The bit-packed record in which the profile keeps a puzzle in progress.
#pragma once

#include <string>
#include <string_view>

#include "data/save/game_save.h"

namespace lorvane::data::GameSaveSerializer {

// The record as Base64 text. The slot is not part of it.
std::string Encode(const GameSave& save);
// A record that is damaged or of an older version gives an empty save of hash 0, dated `today`. One that is
// cut short gives what it holds.
GameSave Decode(std::string_view base64Encoded, GameSaveType type, DateTime today);

// Logs a record's bits, for debugging.
void LogData(std::string_view bytes);

}  // namespace lorvane::data::GameSaveSerializer
