// The game's sound effects, as config/sfx_list.json assigns them.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace lorvane::inline engine {
class JsonReader;
class Sounds;
}  // namespace lorvane::inline engine

namespace lorvane::presentation {

enum class Sfx {
  LetterDeselect,
  GaugeFill,
  JingleWin,
  BadgeUnlock,
  PiggyBankUnlock,
  WordHint,
  Shuffle,
  Click,
  AddStar,
  ChestOpening,
  TournamentEnd,
};

// A sound that failed to load is null. Neither list is ever empty.
struct SfxList {
  SoundPtr letterDeselect;
  std::vector<SoundPtr> letterSounds;
  std::vector<SoundPtr> wordValid;
  SoundPtr wordBonus;
  SoundPtr wordRefused;
  SoundPtr wordAlreadyValid;
  SoundPtr wordAlreadyBonus;
  SoundPtr wordHint;
  SoundPtr click;
  SoundPtr shuffle;
  std::string jingleWinAddress;
  SoundPtr gaugeFill;
  SoundPtr badgeUnlock;
  SoundPtr piggyBankUnlock;
  SoundPtr chestOpening;
  SoundPtr tournamentEnd;
  SoundPtr addStar;
  SoundPtr coinInWallet;
  SoundPtr cloverInWallet;
  SoundPtr addDiamond;
  SoundPtr addCup;

  static SfxList Read(const JsonReader& config, Sounds& sounds);
};

}  // namespace lorvane::presentation
