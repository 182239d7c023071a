/*
 * Checks that the packaged puzzles fit together and suit the settings read from the game's
 * configuration. Unreadable settings throw, because no check can do without them, while a missing
 * or broken asset becomes a fault and the checks go on. For each language the level design gives
 * the puzzle counts, and these decide which groups CheckSeries looks up and how full they must be.
 * One checker serves all the languages, since it holds later ones to the level count of the first
 * it can read.
 */
#include "content/validation/package_rules.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "content/content_error.h"
#include "data/package/asset_format.h"
#include "data/package/content_catalog.h"
#include "data/package/package_layout.h"
#include "data/puzzle/level_design_data.h"
#include "data/puzzle/puzzle_group.h"
#include "data/save/game_save.h"
#include "engine/core/json.h"

namespace lorvane::content {
namespace {

using data::PuzzleGroup;

// A whole number of worlds: the first of 12 levels, then worlds of 100.
constexpr int FirstWorldLevels = 12;
constexpr int WorldLevels = 100;
// Below this the daily puzzle never unlocks.
constexpr int MinMainLevels = 100;

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // A file that failed to open and text that does not parse end in the same error.
  const auto json = file ? Json::TryParse(text.str()) : std::nullopt;
  if (!json) throw ContentError(fmt::format("cannot read {}", path.string()));
  return *json;
}

template <class T>
T Require(const Json& json, std::string_view key, const std::filesystem::path& path) {
  const auto value = json[key].As<T>();
  if (!value) throw ContentError(fmt::format("{} has no {}", path.string(), key));
  return *value;
}

// The fewest words that earn each star.
std::array<int, 3> WordsForStars(int words, const PlayRules& rules) {
  // One more than there are words marks a star that cannot be reached.
  std::array<int, 3> needed{words + 1, words + 1, words + 1};
  const auto [first, second, third] = rules.StarThresholds;
  // Counting down lets smaller counts overwrite larger ones, so the fewest words remain. If 2 of 5
  // words earn one star, 4 earn two and 5 earn three, the result is 2, 4, 5. StarsFor must not
  // exceed three stars, as `needed` has three places.
  for (int found = words; found >= 0; --found) {
    const int stars = data::StarsFor(static_cast<std::uint32_t>(found), words, first, second, third);
    for (int star = 1; star <= stars; ++star) needed[star - 1] = found;
  }
  return needed;
}

class CatalogueChecker {
 public:
  CatalogueChecker(const data::ContentCatalog& catalogue, const PlayRules& rules)
      : catalogue_(catalogue), rules_(rules) {}

  void Check(data::Language language) {
    const auto design = Decode<data::LevelDesignData>(data::LevelDesignKey(language));
    // Decode has already recorded the fault, and without the counts there is nothing further to
    // check.
    if (!design) return;
    const int levels = design->nbLevel;
    if (!mainLevels_) mainLevels_ = levels;
    if (levels != *mainLevels_) Add(language, "has another number of levels than the first language");
    // 112 and 212 levels pass, as 100 and 200 remain after the first world. 200 levels fail, with
    // 188 remaining.
    if (levels < MinMainLevels || (levels - FirstWorldLevels) % WorldLevels != 0) {
      Add(language, fmt::format("{} levels do not make whole worlds", levels));
    }
    // Whole-number division rounds down: 1 percent of 112 levels is 1 level, but 1 percent of 99
    // would be 0.
    if (levels * rules_.ExpertModeLevelsPercent / 100 < 1)
      Add(language, "expert mode has no level to replay");
    if (design->nbDailyLevel < 1) Add(language, "has no daily puzzle");
    CheckSeries(language, false, levels);
    CheckSeries(language, true, design->nbDailyLevel);
  }

  // Moves the list out, so call it once, after the last Check.
  Faults TakeFaults() { return std::move(faults_); }

 private:
  template <class Asset>
  std::optional<Asset> Decode(const std::string& key) {
    const auto bytes = catalogue_.Locate(key);
    if (!bytes) {
      faults_.push_back(fmt::format("{} is missing", key));
      return std::nullopt;
    }
    // Decoding errors are caught here so that one bad asset does not hide the faults of the rest.
    try {
      return data::DecodeAsset<Asset>(*bytes);
    } catch (const std::exception& error) {
      faults_.push_back(fmt::format("{} cannot be read: {}", key, error.what()));
      return std::nullopt;
    }
  }

  void CheckSeries(data::Language language, bool isDaily, int count) {
    for (int start = 0; start < count; start += PuzzleGroup::Capacity) {
      const std::string key = data::PuzzleGroupKey(language, isDaily, start);
      const auto group = Decode<PuzzleGroup>(key);
      if (!group) continue;
      // The last group may be partly filled. If a group held 50, 112 puzzles would need groups of
      // 50, 50 and 12.
      const auto expected = static_cast<std::size_t>(std::min(PuzzleGroup::Capacity, count - start));
      if (group->Datas.size() != expected) {
        faults_.push_back(fmt::format("{} holds {} puzzles, not {}", key, group->Datas.size(), expected));
      }
      if (group->StartIndex != start || group->IsDaily != isDaily) {
        faults_.push_back(fmt::format("{} is labelled as another group", key));
      }
      if (isDaily) CheckStars(key, *group);
    }
    // This index falls in the first group that starts at or after `count`. With groups of 50 and
    // 112 puzzles it is 161, in the group from 150 on; with 100 puzzles it is 149, in the group
    // from 100 on.
    if (catalogue_.Locate(data::PuzzleGroupKey(language, isDaily, count + PuzzleGroup::Capacity - 1))) {
      faults_.push_back(fmt::format("{} has a group past its last puzzle", data::LanguageName(language)));
    }
  }

  // Every word has cells of its own, so each one is a star to collect.
  void CheckStars(const std::string& key, const PuzzleGroup& group) {
    for (std::size_t i = 0; i < group.Datas.size(); ++i) {
      const int words = static_cast<int>(group.Datas[i].codedWords.size());
      const auto [first, second, third] = WordsForStars(words, rules_);
      // The stars must come at three different word counts, the first above zero, so a puzzle with
      // fewer than three words fails whatever the thresholds are.
      if (!(0 < first && first < second && second < third && third <= words)) {
        faults_.push_back(fmt::format("{} puzzle {}: {} words give stars at {}, {} and {}", key, i, words,
                                      first, second, third));
      }
    }
  }

  void Add(data::Language language, std::string_view fault) {
    faults_.push_back(fmt::format("{} {}", data::LanguageName(language), fault));
  }

  // Both are references, so the catalogue and the rules must outlive the checker.
  const data::ContentCatalog& catalogue_;
  const PlayRules& rules_;
  std::optional<int> mainLevels_;
  Faults faults_;
};

}  // namespace

// The paths are kept in variables because Require names the file in its error.
PlayRules ReadPlayRules(const std::filesystem::path& assetsFolder) {
  const auto levels = assetsFolder / "remote_config/lorvane/levels.json";
  const auto daily = assetsFolder / "config/daily_puzzle.json";
  const Json levelValues = ReadJson(levels);
  const Json dailyValues = ReadJson(daily);
  return {.ExpertModeLevelsPercent = Require<std::int64_t>(levelValues, "expert_mode_levels_percent", levels),
          .StarThresholds = {static_cast<float>(Require<double>(dailyValues, "step1Threshold", daily)),
                             static_cast<float>(Require<double>(dailyValues, "step2Threshold", daily)),
                             static_cast<float>(Require<double>(dailyValues, "step3Threshold", daily))}};
}

// The order of `languages` matters when level counts differ: the first readable one sets the
// standard and the others get the fault.
Faults CheckCatalogue(const data::ContentCatalog& catalogue, std::span<const data::Language> languages,
                      const PlayRules& rules) {
  CatalogueChecker checker(catalogue, rules);
  for (const data::Language language : languages) checker.Check(language);
  return checker.TakeFaults();
}

}  // namespace lorvane::content
