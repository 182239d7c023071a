// The whole game against long play, random input, reloads, failed writes and damage. LORVANE_SWEEP_SCALE
// makes the first three that many times longer and fails every write of the fourth, and LORVANE_SWEEP_SEED
// gives another run.
#include <fstream>
#include <map>
#include <set>

#include <malloc.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "backend/sign_in/auth_controller.h"
#include "contracts/session/language_changed_stream.h"
#include "engine/core/frame_loop.h"
#include "engine/core/packaged.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "platform/faults.h"
#include "support/scenarios/board.h"
#include "support/scenarios/patient_player.h"

namespace lorvane {
namespace {

namespace fs = std::filesystem;
using std::chrono::days;
using testing::IsSupersetOf;
using Snapshot = std::map<fs::path, std::string>;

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

// The bytes that the program has taken from the heap and not given back, as its allocator counts them.
double HeapInUse() {
#if __has_feature(address_sanitizer)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

// A round is four reloads: two restarts and two changes of language, back to where it began. Under the
// sanitizers this is also a hunt for whatever one scene leaves behind for the next to touch.
TEST_F(Sweep, ReloadingTheScenesAgainAndAgainKeepsMemoryFlat) {
  constexpr double MostBytesKeptAReload = 256;
  PrepareProfile(30, [](data::UserData& profile) { profile.SetAccountBalance(345); });
  StartAtHome();
  const auto reload = [&](const Action& ask) {
    ask();
    WaitFor("the reload", [&] { return Game().SceneName() == "StartUp"; });
    StartAtHome();
    Wait(1s);
  };
  const auto round = [&] {
    for (const data::Language language : {data::Language::Fr, data::Language::En}) {
      reload([&] { Get<backend::AuthController>().Restart(); });
      reload([&] { Get<contracts::ILanguageChangedStream>().AskChange(language); });
    }
  };

  round();
  const double before = HeapInUse();
  const int rounds = 3 * scale_;
  for (int i = 0; i < rounds; ++i) round();
  const double keptAReload = (HeapInUse() - before) / (4 * rounds);

  std::printf("%d reloads kept %.1f bytes each\n", 4 * rounds, keptAReload);
  EXPECT_LE(keptAReload, MostBytesKeptAReload);
  EXPECT_EQ(TextOf("main/play"), "Level 31");
  EXPECT_EQ(Profile().AccountBalance(), 345);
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

// One short round of play that writes the profile and the store: a coin pack, a video's coins and a won
// level. Each round but the first fails the writes of one frame and plays on, as the game would on a full
// disk.
class FailedWrites : public Sweep {
 protected:
  static constexpr int Pack = 250;

  struct Round {
    std::vector<std::int64_t> writingFrames;
    // What was on disk as the failing frame began, and just after it, as a kill would leave it.
    Snapshot before;
    Snapshot killed;
  };

  struct Outcome {
    std::int64_t coins = 0;
    std::int64_t level = 0;
    std::int64_t sold = 0;
  };

  Round Play(std::optional<std::int64_t> failing) {
    Start();
    Round round;
    Snapshot last = Take();
    std::int64_t frame = 0;
    auto& faults = Get<platform::Faults>();
    const Subscription watch = Game().GetHost().Loop().OnEveryFrame(FramePhase::Input, [&] {
      // Whatever changed on disk since the last frame began was written by that frame.
      Snapshot now = Take();
      if (now != last) round.writingFrames.push_back(frame - 1);
      if (failing && frame == *failing) {
        round.before = now;
        faults.Set("files", "full");
      }
      if (failing && frame == *failing + 1) {
        faults.Set("files", "off");
        round.killed = now;
      }
      last = std::move(now);
      ++frame;
    });
    // Leaving the shop empty-handed offers a video.
    TapWhenShown("face/coins");
    Wait(1s);
    Back();
    TapWhenShown("watch");
    Wait(6s);
    TapWhenShown("card/continue");
    TapWhenShown("face/coins");
    TapWhenShown("coins_250/buy");
    TapWhenShown("pay");
    TapWhenShown("card/continue");
    WinALevel(*this);
    GetToABoard(*this);
    Game().TakeErrors();
    return round;
  }

  // Quits and plays on to a board, taking what the store still owes.
  Outcome Resume() {
    Options.Now = Get<IClock>().Now();
    Game().TakeErrors();
    CloseGame();
    return PlayOnToABoard();
  }
  // Launches on a folder of this content, as a kill left it.
  Outcome Resume(const Snapshot& files) {
    Restore(files);
    return PlayOnToABoard();
  }

  static Outcome Saved(const Snapshot& files) {
    const Json profile = Json::Parse(files.at("user-defaults.json"));
    const auto store = files.find("store.json");
    return {profile[data::UserData::CoinsKey].Or<std::int64_t>(0),
            profile[data::UserData::HighestLevelKey].Or<std::int64_t>(0),
            store == files.end() ? 0 : Json::Parse(store->second)["sales_made"].Or<std::int64_t>(0)};
  }

 private:
  void Start() {
    CloseGame();
    Restore({});
    Options.Now = start_;
    PrepareProfile(5);
    StartAtHome();
  }
  Outcome PlayOnToABoard() {
    GetToABoard(*this);
    Wait(1s);
    const Outcome outcome{Profile().AccountBalance(), Profile().HighestUnlockedLevel(),
                          ReadFile("store.json")["sales_made"].Or<std::int64_t>(0)};
    EXPECT_EQ(ReadFile("store.json")["unconfirmed"].Size(), 0U);
    QuitForgivingErrors();
    return outcome;
  }
  void TapWhenShown(std::string_view path) {
    for (int frame = 0; frame < 300; ++frame) {
      if (const auto button = Game().Find(path); button && button->Tappable) return Game().Tap(path);
      Game().Wait(driver::Driver::FrameTime);
    }
  }

  Snapshot Take() const {
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(Folder.Path())) {
      const fs::path name = entry.path().lexically_relative(Folder.Path());
      // The journal is the game's account of itself, not its state.
      if (entry.is_regular_file() && name != "journal.jsonl") files[name] = ReadWholeFile(entry.path());
    }
    return files;
  }
  void Restore(const Snapshot& files) const {
    for (const auto& entry : fs::directory_iterator(Folder.Path())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) {
      fs::create_directories((Folder.Path() / name).parent_path());
      std::ofstream(Folder.Path() / name, std::ios::binary) << bytes;
    }
  }

  const DateTime start_ = Options.Now;
};

// Nothing already saved is lost, the profile always loads, and no purchase or reward is paid twice.
TEST_F(FailedWrites, NeitherLoseNorRepeatAnything) {
  const Round clean = Play(std::nullopt);
  const Outcome whole = Resume();
  ASSERT_EQ(whole.sold, 1);
  ASSERT_GE(clean.writingFrames.size(), 4U);

  // The short form fails a few of the writing frames, by seed; the long form each in turn.
  std::vector<std::int64_t> failing = clean.writingFrames;
  if (scale_ == 1) {
    Random random(Options.Seed);
    std::vector<std::int64_t> some;
    for (int pick = 0; pick < 4; ++pick) some.push_back(failing[random.Index(failing.size())]);
    failing = some;
  }
  for (const std::int64_t frame : failing) {
    SCOPED_TRACE(fmt::format("LORVANE_SWEEP_SEED={}, writes of frame {} failed", Options.Seed, frame));
    const Round round = Play(frame);
    ASSERT_FALSE(round.killed.empty());
    const Outcome played = Resume();
    // A pack that could not be sold is the only thing the player goes without.
    EXPECT_EQ(played.coins, whole.coins - Pack * (whole.sold - played.sold));
    EXPECT_EQ(played.level, whole.level);

    const Outcome before = Saved(round.before);
    const Outcome killed = Resume(round.killed);
    EXPECT_GE(killed.coins, before.coins);
    EXPECT_GE(killed.level, before.level);
    EXPECT_GE(killed.sold, before.sold);
    EXPECT_LE(killed.coins - Pack * killed.sold, whole.coins - Pack * whole.sold) << "a reward paid twice";
  }
}

}  // namespace
}  // namespace lorvane
