#include <algorithm>
#include <cmath>

#include "data/words/corpus.h"
#include "engine/assets/sounds.h"
#include "engine/audio/sound_mixer.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/sound/music_controller.h"
#include "support/engine/recorder.h"
#include "support/scenarios/board.h"

namespace lorvane {
namespace {

using presentation::MusicController;
using testing::ElementsAre;
using testing::StartsWith;

constexpr Seconds Frame = driver::Driver::FrameTime;

// What the player hears, as the journal keeps it and as the mixer sets the music, frame by frame.
class SoundScenario : public ScenarioTest {
 protected:
  float MusicLevel() { return Get<SoundMixer>().Decibels(MusicController::MusicMixerGroupName); }

  // The addresses of the sounds started so far, in order: one-shots by default, or the music's loops.
  std::vector<std::string> Heard(std::string_view call = "play") const {
    std::vector<std::string> addresses;
    for (const Json& line : Journal("\"sound\"")) {
      if (line["service"].Or("") == "sound" && line["call"].Or("") == call) {
        addresses.push_back(line["address"].Or(""));
      }
    }
    return addresses;
  }
  // Those heard since `before` (a count of earlier ones).
  std::vector<std::string> HeardSince(std::size_t before) const {
    std::vector<std::string> all = Heard();
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())));
    return all;
  }

  // The music's level at each frame until `done` holds.
  std::vector<float> MusicUntil(std::string_view what, const Callback<bool(float)>& done) {
    std::vector<float> levels;
    do {
      if (levels.size() > 600) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
      Wait(Frame);
      levels.push_back(MusicLevel());
    } while (!done(levels.back()));
    return levels;
  }

  // Where each flying currency icon is, in window pixels.
  std::vector<Vec2> IconCentres() {
    std::vector<Vec2> centres;
    for (const driver::UiElement& element : Game().Ui()) {
      if (element.Path.find("/flight/icons/icon") != std::string::npos)
        centres.push_back(element.Bounds.Center());
    }
    return centres;
  }

  // Three letters of the rack in an order that spells nothing.
  std::string Nonsense() {
    const data::LevelData level = Game().Level().value();
    std::string letters = level.Letters().substr(0, 3);
    std::ranges::sort(letters);
    while (level.Corpus()->Contains({letters, level.Corpus()->Language()})) {
      if (!std::ranges::next_permutation(letters).found) throw std::runtime_error("Every order is a word");
    }
    return letters;
  }

  // Back from the shop, past the offer of coins that may follow.
  void LeaveShop(ViewEntityId to) {
    Back();
    Wait(1s);
    if (Shows("PostShopPopup/card/close")) Tap("PostShopPopup/card/close");
    WaitForView(to);
  }
};

TEST_F(SoundScenario, MenuMusicRisesOnceAndOnlyTheLevelChangesIt) {
  PrepareProfile(20, [](data::UserData& profile) {
    profile.ADRemovalEnabled.SetValue(true);
    profile.CollectiblesUnlocked.SetValue(true);
    profile.SetNewCollectiblesConverted(true);
  });
  const std::vector<float> levels = MusicUntil("full music at home", [&](float level) {
    return level == FullDecibels && Game().View() == ViewEntityId::Home;
  });

  // Silent until the profile is read, then a straight climb to full in one second, never over.
  ASSERT_EQ(levels.front(), SilentDecibels);
  const auto firstRise = std::ranges::find_if(levels, [](float level) { return level > SilentDecibels; });
  const auto atFull = std::ranges::find(levels, FullDecibels);
  ASSERT_NE(firstRise, levels.end());
  EXPECT_NEAR(static_cast<double>(atFull - firstRise + 1) * Frame.count(), 1.0, 2 * Frame.count());
  EXPECT_TRUE(std::ranges::is_sorted(firstRise, atFull + 1));
  EXPECT_NEAR(*(firstRise + 29), -40, 2);
  EXPECT_THAT(Heard("loop"), ElementsAre("music/menu"));

  // The shop and the collection keep whatever plays, at full.
  Tap("face/coins");
  WaitForView(ViewEntityId::Shop);
  LeaveShop(ViewEntityId::Home);
  Profile().SetIsCollectionCategoriesRevealedOrUnlockedPopupRequired(false);
  Tap("tiles/collection");
  WaitForView(ViewEntityId::Collection);
  Back();
  WaitForView(ViewEntityId::Home);
  EXPECT_THAT(Heard("loop"), ElementsAre("music/menu"));
  EXPECT_EQ(MusicLevel(), FullDecibels);

  // A level brings its own music at once, still at full; its shop keeps it.
  EnterLevel(*this);
  EXPECT_THAT(Heard("loop"), ElementsAre("music/menu", "music/game"));
  Tap("face/coins");
  WaitForView(ViewEntityId::Shop);
  LeaveShop(ViewEntityId::Game);
  EXPECT_THAT(Heard("loop"), ElementsAre("music/menu", "music/game"));
  EXPECT_EQ(MusicLevel(), FullDecibels);
}

TEST_F(SoundScenario, MutedMusicStaysSilentAcrossALevelAndARestart) {
  PrepareProfile(5, [](data::UserData& profile) { profile.SetMusicMuted(true); });
  StartAtHome();
  EnterLevel(*this);
  Wait(2s);
  EXPECT_EQ(MusicLevel(), SilentDecibels);

  Quit();
  StartAtHome();
  Wait(2s);
  EXPECT_EQ(MusicLevel(), SilentDecibels);
}

TEST_F(SoundScenario, TracingClimbsTheLettersAndEachVerdictHasItsCue) {
  PrepareProfile(5, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  EnterLevel(*this);
  const std::string word = WordsToFind(*this).front();
  const std::string bonus = FindBonusWord(*this);

  std::size_t before = Heard().size();
  TraceWord(*this, word);
  Wait(0.2s);
  std::vector<std::string> cues = HeardSince(before);
  ASSERT_EQ(cues.size(), word.size() + 1);
  for (std::size_t letter = 0; letter < word.size(); ++letter) {
    EXPECT_EQ(cues[letter], fmt::format("sound/letter_{}", letter + 1));
  }
  EXPECT_THAT(cues.back(), StartsWith("sound/word_valid_"));

  const struct {
    std::string Word;
    std::string Cue;
  } verdicts[] = {
      {word, "sound/word_already_valid"},
      {bonus, "sound/word_bonus"},
      {bonus, "sound/word_already_bonus"},
      {Nonsense(), "sound/word_refused"},
  };
  for (const auto& [traced, cue] : verdicts) {
    before = Heard().size();
    TraceWord(*this, traced);
    Wait(0.2s);
    EXPECT_EQ(HeardSince(before).back(), cue) << traced;
  }
}

TEST_F(SoundScenario, TheJingleDipsTheMusicAndCoinsFlyInTurnEachHeardAsItLands) {
  PrepareProfile(3, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
  StartAtHome();
  EnterLevel(*this);
  ASSERT_EQ(MusicLevel(), FullDecibels);
  const Seconds jingle = Get<Sounds>().Get("sound/jingle_win")->Length;
  ASSERT_GT(jingle, 1.5s);

  // The last word wins: the music falls to its low level with the jingle, and is full again as it ends.
  SolveLevel(*this);
  WaitFor("the jingle", [&] { return std::ranges::count(Heard(), "sound/jingle_win") > 0; });
  const std::vector<float> levels =
      MusicUntil("the music back at full", [](float level) { return level == FullDecibels; });
  EXPECT_EQ(*std::ranges::min_element(levels), MusicController::FadeLowValue);
  EXPECT_NEAR(static_cast<double>(levels.size()) * Frame.count(), jingle.count(), 2 * Frame.count());
  const auto risesFrom = static_cast<std::size_t>((jingle - MusicController::FadeHighDuration) / Frame);
  EXPECT_EQ(levels.at(risesFrom - 2), MusicController::FadeLowValue);

  // The chapter's prize flies to the wallet one coin after another, each heard as it lands.
  const Recorder<presentation::AddCurrencyData> flights(Get<presentation::IAnimateAddCurrencyStream>());
  WaitFor("the end screen", [&] { return Game().View() == ViewEntityId::EndOfGame && !Game().IsBlocked(); });
  const std::size_t before = Heard().size();
  Tap("choices/collect");
  ASSERT_THAT(flights.Values, testing::SizeIs(1));
  const presentation::AddCurrencyData flight = flights.Values.front();
  ASSERT_GT(flight.NbItems, 1);
  // Frame by frame from the tap: how many icons show, and how many coins have been heard landing.
  std::vector<std::size_t> shown;
  std::vector<std::size_t> landed;
  for (Seconds flown{}; flown < flight.AnimationDuration() + 0.5s; flown += Frame) {
    Wait(Frame);
    shown.push_back(IconCentres().size());
    landed.push_back(std::ranges::count(HeardSince(before), "sound/coin_in_wallet"));
  }
  const auto frameOf = [](const std::vector<std::size_t>& counts, std::size_t atLeast) {
    return static_cast<double>(std::ranges::find_if(counts, [&](std::size_t n) { return n >= atLeast; }) -
                               counts.begin());
  };
  const double firstOff = frameOf(shown, 1);
  const double frames = 1 / Frame.count();

  // They leave one after another, and the flight is over once the last has landed.
  EXPECT_NEAR(frameOf(shown, 2) - firstOff, flight.Delta.count() * frames, 1);
  EXPECT_NEAR(frameOf(shown, 3) - firstOff, 2 * flight.Delta.count() * frames, 1);
  const auto lastShown =
      std::ranges::find_if(shown.rbegin(), shown.rend(), [](std::size_t n) { return n > 0; });
  const double goneAt = static_cast<double>(shown.rend() - lastShown);
  EXPECT_NEAR(goneAt - firstOff, flight.AnimationDuration().count() * frames, 2);

  // Each coin is heard as it lands: the first after one icon's flight, the last at the end.
  EXPECT_NEAR(frameOf(landed, 1) - firstOff, flight.DurationForOneItem.count() * frames, 2);
  EXPECT_NEAR(frameOf(landed, flight.NbItems) - firstOff, flight.AnimationDuration().count() * frames, 2);
  EXPECT_EQ(landed.back(), static_cast<std::size_t>(flight.NbItems));
}

}  // namespace
}  // namespace lorvane
