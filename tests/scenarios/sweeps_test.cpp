// The whole game against long play, random input and damage. LORVANE_SWEEP_SCALE makes the first two that
// many times longer, and LORVANE_SWEEP_SEED gives another run.
#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/core/packaged.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "platform/faults.h"
#include "support/scenarios/board.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

namespace fs = std::filesystem;
using std::chrono::days;
using testing::IsSupersetOf;

int FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  return text ? ParseInteger<int>(text).value() : 1;
}

class Sweep : public ScenarioTest {
 protected:
  Sweep() { Options.Seed = FromEnvironment("LORVANE_SWEEP_SEED"); }

  // Trouble that a test has brought about is logged, and rightly so.
  void QuitForgivingErrors() {
    Options.Now = Get<IClock>().Now();
    Game().Quit();
    Game().TakeErrors();
    CloseGame();
  }

  const int scale_ = FromEnvironment("LORVANE_SWEEP_SCALE");
};

TEST_F(Sweep, ANewPlayerWinsLevelAfterLevelForAFortnight) {
  constexpr int LevelsADay = 11;
  std::set<std::string> met;
  for (int day = 0; day < 14 * scale_; ++day) {
    for (int level = 0; level < LevelsADay; ++level) {
      for (std::string& popup : WinALevel(*this)) met.insert(std::move(popup));
    }
    GetToABoard(*this);
    Quit(days(1));
  }
  GetToABoard(*this);
  EXPECT_GE(Profile().HighestUnlockedLevel(), 150 * scale_);
  EXPECT_THAT(met, IsSupersetOf({"DailyBonus", "ShopPiggyBank", "LeaderboardEvent"}));
}

class RandomInput : public Sweep, public testing::WithParamInterface<int> {
 protected:
  void Act() {
    driver::Driver& game = Game();
    const int roll = random_.Range(0, 100);
    if (roll < 45) return TapAButton();
    if (roll < 60 && CanTrace(*this)) return game.Trace(Pick(WordsToFind(*this)));
    if (roll < 70) return Drag();
    if (roll < 78) return game.Back();
    if (roll < 80) return game.Type(Pick(std::vector<std::string>{"a", "Zoë ", "<b>", "{0}"}));
    if (roll < 82) return game.Skip(Seconds{random_.Range(-50'000, 100'000)});
    if (roll < 83)
      return game.Resize(Pick(std::vector<Vec2i>{{540, 960}, {540, 1200}, {768, 1024}, {1280, 720}}));
    if (roll < 84) {
      game.SetPaused(true);
      return game.SetPaused(false);
    }
    if (roll < 85) return ChangeFault();
    game.Wait(1s);
  }

  void EndFault() {
    if (!fault_.empty()) Get<platform::Faults>().Set(std::exchange(fault_, {}), "off");
  }

  Random random_{Options.Seed + GetParam()};

 private:
  template <class T>
  T Pick(const std::vector<T>& choices) {
    return choices[random_.Index(choices.size())];
  }
  Vec2 AnyPoint() { return {random_.Between(0, 540), random_.Between(0, 960)}; }

  void TapAButton() {
    const auto buttons = TappableButtons(*this);
    if (buttons.empty()) return Wait(0.5s);
    Game().Press(Pick(buttons).Bounds.Center());
    if (!Game().HasQuit()) Game().Release();
    if (!Game().HasQuit()) Wait(Seconds{random_.Between(0, 0.6f)});
  }
  void Drag() {
    Game().Press(AnyPoint());
    for (int move = random_.Range(0, 4); move > 0; --move) Game().Move(AnyPoint());
    Game().Release();
  }
  void ChangeFault() {
    if (!fault_.empty()) return EndFault();
    const auto [target, mode] = Pick(std::vector<std::pair<std::string, std::string>>{{"server", "503"},
                                                                                      {"server", "nonsense"},
                                                                                      {"server", "slow"},
                                                                                      {"ads", "show-fails"},
                                                                                      {"ads", "late-grant"},
                                                                                      {"store", "fail"},
                                                                                      {"store", "deferred"},
                                                                                      {"cloud", "fail"},
                                                                                      {"files", "full"}});
    Get<platform::Faults>().Set(fault_ = target, mode);
  }

  std::string fault_;
};

TEST_P(RandomInput, NeverLeadsToADeadEnd) {
  SCOPED_TRACE(fmt::format("LORVANE_SWEEP_SEED={}", Options.Seed));
  if (GetParam() > 0) PrepareProfile(GetParam());
  for (int round = 0; round < 3 * scale_; ++round) {
    for (int input = 0; input < 200; ++input) {
      Act();
      if (!Game().HasQuit()) continue;
      Game().TakeErrors();
      CloseGame();
    }
    EndFault();
    GetToABoard(*this);
  }
  QuitForgivingErrors();
}
INSTANTIATE_TEST_SUITE_P(FromLevel, RandomInput, testing::Values(0, 130, 2009));

TEST_F(Sweep, LevelsCanBeWonWhateverTheServerDoes) {
  PrepareProfile(130);
  for (const char* mode : {"503", "nonsense", "empty", "silent", "slow"}) {
    SCOPED_TRACE(mode);
    Get<platform::Faults>().Set("server", mode);
    WinALevel(*this);
    GetToABoard(*this);
    QuitForgivingErrors();
  }
}

TEST_F(Sweep, TheGameStartsWithAnyOfItsFilesDamaged) {
  PrepareProfile(130);
  WinALevel(*this);
  GetToABoard(*this);
  Quit();
  const TemporaryFolder sound;
  fs::copy(Folder.Path(), sound.Path(), fs::copy_options::recursive);

  for (const auto& entry : fs::recursive_directory_iterator(sound.Path())) {
    if (!entry.is_regular_file() || entry.file_size() == 0) continue;
    const std::string bytes = ReadWholeFile(entry.path());
    for (const std::string& damaged :
         {std::string(), bytes.substr(0, bytes.size() / 2), std::string(bytes.rbegin(), bytes.rend())}) {
      const fs::path name = entry.path().lexically_relative(sound.Path());
      SCOPED_TRACE(fmt::format("{} with {} bytes", name.string(), damaged.size()));
      fs::remove_all(Folder.Path());
      fs::copy(sound.Path(), Folder.Path(), fs::copy_options::recursive);
      std::ofstream(Folder.Path() / name, std::ios::binary) << damaged;
      WinALevel(*this);
      QuitForgivingErrors();
    }
  }
}

}  // namespace
}  // namespace lorvane
