/*
 * Builds the list of effects from a JSON object, turning each address into a sound through Sounds.
 * The win jingle is the exception: its address stays text, for SfxController to load.
 */
#include "presentation/sound/sfx_list.h"

#include "engine/assets/sounds.h"
#include "engine/core/json_reader.h"

namespace lorvane::presentation {

SfxList SfxList::Read(const JsonReader& config, Sounds& sounds) {
  const auto one = [&](const JsonReader& address) { return sounds.Get(address.As<std::string>()); };
  // SfxController indexes both lists without checking for emptiness, so an empty one is reported
  // here, against its own key.
  const auto several = [&](std::string_view key) {
    auto list = config[key].List(one);
    if (list.empty()) config[key].Fail("needs at least one sound");
    return list;
  };
  // Designated initializers must follow the order in which SfxList declares its fields. A field
  // left out here would still compile and stay null or empty.
  return {
      .letterDeselect = one(config["letterDeselect"]),
      .letterSounds = several("letterSounds"),
      .wordValid = several("wordValid"),
      .wordBonus = one(config["wordBonus"]),
      .wordRefused = one(config["wordRefused"]),
      .wordAlreadyValid = one(config["wordAlreadyValid"]),
      .wordAlreadyBonus = one(config["wordAlreadyBonus"]),
      .wordHint = one(config["wordHint"]),
      .click = one(config["click"]),
      .shuffle = one(config["shuffle"]),
      .jingleWinAddress = config.Get<std::string>("jingleWinAddress"),
      .gaugeFill = one(config["gaugeFill"]),
      .badgeUnlock = one(config["badgeUnlock"]),
      .piggyBankUnlock = one(config["piggyBankUnlock"]),
      .chestOpening = one(config["chestOpening"]),
      .tournamentEnd = one(config["tournamentEnd"]),
      .addStar = one(config["addStar"]),
      .coinInWallet = one(config["coinInWallet"]),
      .cloverInWallet = one(config["cloverInWallet"]),
      .addDiamond = one(config["addDiamond"]),
      .addCup = one(config["addCup"]),
  };
}

}  // namespace lorvane::presentation
