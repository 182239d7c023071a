// Any bytes decode as a saved progress that survives being saved again, and that opens a level safely.
#include <cstdint>
#include <cstdlib>

#include "data/level/level_data.h"
#include "data/save/game_save_serializer.h"
#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  using namespace lorvane;
  using namespace lorvane::data;
  log::SetConsoleLevel(log::Level::Off);
  // The type and the date are fixed, so two decodes can differ only through their text.
  const auto decode = [](std::string_view text) {
    return GameSaveSerializer::Decode(text, GameSaveType::ExpertMainLevel, {2026, 3, 2});
  };

  const std::string_view bytes(reinterpret_cast<const char*>(input), size);
  decode(bytes);
  // The length is given because the literal starts with a zero byte, which would otherwise end the
  // string at once.
  const GameSave save = decode(base64::Encode(std::string("\0\0\0\4", 4).append(bytes)));
  // Compares with the decoded save and not with the input, which need not be in the form that
  // Encode writes.
  if (decode(GameSaveSerializer::Encode(save)) != save) std::abort();

  Random random(1);
  // Takes the save's own hash, so that save and puzzle agree on it whatever was decoded.
  const PuzzleData puzzle{.hash = save.PuzzleHash,
                          .language = Language::En,
                          .codedWords = {PlaceWord("CAT", Language::En, {0, 0}, Orientation::Horizontal),
                                         PlaceWord("ACT", Language::En, {1, 0}, Orientation::Vertical)}};
  const LevelData level(Puzzle(0, puzzle, random), nullptr, ResumeOrRestart(save, puzzle), random);
  level.AddIncentives(2, random);
  level.SetupLevel(100, random);
  return 0;
}
