// The whole game against long play, random input, reloads, failed writes and damage. LORVANE_SWEEP_SCALE
// makes the first three that many times longer and fails every writing moment of the fourth,
// LORVANE_SWEEP_SEED gives another run, LORVANE_SWEEP_LANGUAGE plays them in another of the game's languages,
// and LORVANE_SWEEP_MOMENT fails only that moment of the failed-write rounds.
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include <malloc.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "backend/sign_in/auth_controller.h"
#include "contracts/session/language_changed_stream.h"
#include "data/words/corpus.h"
#include "engine/core/frame_loop.h"
#include "engine/core/packaged.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "hud/wallet/currencies_current_value_controller.h"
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
  Sweep() {
    Options.Seed = FromEnvironment("LORVANE_SWEEP_SEED");
    if (const char* language = std::getenv("LORVANE_SWEEP_LANGUAGE")) Options.Launch.Locale = language;
  }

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
  SCOPED_TRACE(fmt::format("LORVANE_SWEEP_SEED={} LORVANE_SWEEP_LANGUAGE={}", Options.Seed,
                           Options.Launch.Locale.empty() ? "en" : Options.Launch.Locale));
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
  const data::Language first = Get<data::ICorpus>().Language();
  const data::Language other = first == data::Language::Fr ? data::Language::En : data::Language::Fr;
  const std::string play = TextOf("main/play");
  const auto reload = [&](const Action& ask) {
    ask();
    WaitFor("the reload", [&] { return Game().SceneName() == "StartUp"; });
    StartAtHome();
    Wait(1s);
  };
  const auto round = [&] {
    for (const data::Language language : {other, first}) {
      reload([&] { Get<backend::AuthController>().Restart(); });
      reload([&] { Get<contracts::ILanguageChangedStream>().AskChange(language); });
    }
  };

  // A buffer that grows now and then shows in one round; what each reload leaves shows in all of them.
  round();
  std::vector<double> growths;
  for (int i = 0; i < 3 * scale_; ++i) {
    const double before = HeapInUse();
    round();
    growths.push_back(HeapInUse() - before);
  }
  std::ranges::nth_element(growths, growths.begin() + growths.size() / 2);
  const double keptAReload = growths[growths.size() / 2] / 4;

  std::printf("%zu reloads kept %.1f bytes each, by the median round\n", 4 * growths.size(), keptAReload);
  EXPECT_LE(keptAReload, MostBytesKeptAReload);
  EXPECT_EQ(Get<data::ICorpus>().Language(), first);
  EXPECT_EQ(TextOf("main/play"), play);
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

// Rounds of play that between them make every kind of write the game makes: the profile, the store, the
// caches, the daily puzzle, cards, the tournament and the league, sign-in and the cloud copy, a first
// launch and a quit. The moments of a round are its frames, launches and quits; the test fails all the
// writes of one moment and plays on, as the game would on a full disk, for each moment that writes.
struct WritingRound {
  const char* Name;
  // Before the first launch, on an empty folder.
  void (*Prepare)(ScenarioTest&);
  void (*Play)(class FailedWrites&);
};

class FailedWrites : public Sweep, public testing::WithParamInterface<WritingRound> {
 public:
  static constexpr int Pack = 250;
  static constexpr int SignInGift = 150;

  void TapWhenShown(std::string_view path) {
    for (int frame = 0; frame < 300; ++frame) {
      if (const auto button = Game().Find(path); button && button->Tappable) return Game().Tap(path);
      Game().Wait(driver::Driver::FrameTime);
    }
  }
  // Quits and launches again this much later, both as moments of the round. From a board, so that no
  // reward is left waiting for a tap.
  void Relaunch(Seconds away) {
    GetToABoard(*this);
    Mark();
    Options.Now = Get<IClock>().Now() + away;
    watch_ = {};
    Game().Quit();
    running_ = false;
    Game().TakeErrors();
    CloseGame();
    Launch();
  }

 protected:
  struct Round {
    // The moments that changed files, and the names of those they changed.
    std::map<std::int64_t, std::string> writingMoments;
    // What was on disk as the failing moment began, and just after it, as a kill would leave it.
    Snapshot before;
    Snapshot killed;
  };

  struct Outcome {
    std::int64_t coins = 0;
    std::int64_t level = 0;
    std::int64_t sold = 0;
    bool signedIn = false;
    // As they were left at the quit.
    Snapshot files;

    // What the coins would be without the packs bought and the gift for signing in.
    std::int64_t Earned() const { return coins - Pack * sold - (signedIn ? SignInGift : 0); }
  };

  Round Play(std::optional<std::int64_t> failing) {
    CloseGame();
    running_ = false;
    Restore({});
    Options.Now = start_;
    GetParam().Prepare(*this);
    failing_ = failing;
    record_ = {};
    moment_ = 0;
    last_ = Take();
    Launch();
    GetParam().Play(*this);
    GetToABoard(*this);
    Mark();
    Game().TakeErrors();
    watch_ = {};
    return std::exchange(record_, {});
  }

  // Quits and plays on, taking what the store still owes.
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

  // The game's files that differ, and in those that are JSON the keys that differ. Left out are the keys for
  // encrypted files, which each run makes afresh, and the files that are not JSON, which they encrypt; the
  // backend's caches, which hold the server's answers and fill again at its next answer; the copy of the
  // dictionary, made again when it is missing; and the cloud's backup, which copies the profile once,
  // whenever it first can. The count of saves is not progress: a failed save is taken back and may be made
  // good by a later one.
  static std::string Differences(const Snapshot& files, const Snapshot& other) {
    std::set<fs::path> names;
    for (const Snapshot* one : {&files, &other}) {
      for (const auto& entry : *one) {
        const std::string name = entry.first.string();
        if (!IsServers(name) && name != "file-keys.json" && !name.starts_with("vantor-cache/") &&
            !name.starts_with("cloud/save-states-backup/") && !name.starts_with("definitions/"))
          names.insert(entry.first);
      }
    }
    std::vector<std::string> differences;
    for (const fs::path& name : names) {
      if (!files.contains(name) || !other.contains(name)) {
        differences.push_back(name.string() + " (missing)");
        continue;
      }
      const auto one = Json::TryParse(files.at(name));
      const auto two = Json::TryParse(other.at(name));
      if (!one || !two || !one->IsObject() || !two->IsObject()) continue;
      std::set<std::string> keys;
      for (const Json* values : {&*one, &*two}) {
        for (const auto& member : values->Members()) {
          if (member.first != data::ProfileKeys::SaveCount && (*one)[member.first] != (*two)[member.first])
            keys.insert(member.first);
        }
      }
      if (!keys.empty()) differences.push_back(fmt::format("{} ({})", name.string(), fmt::join(keys, ", ")));
    }
    return fmt::format("{}", fmt::join(differences, ", "));
  }

  static Outcome Saved(const Snapshot& files) {
    const auto profile = files.find("user-defaults.json");
    if (profile == files.end()) return {};
    const Json values = Json::Parse(profile->second);
    const auto store = files.find("store.json");
    return {values[data::UserData::CoinsKey].Or<std::int64_t>(0),
            values[data::UserData::HighestLevelKey].Or<std::int64_t>(0),
            store == files.end() ? 0 : Json::Parse(store->second)["sales_made"].Or<std::int64_t>(0)};
  }

 private:
  void Launch() {
    Mark();
    Game();
    Options.Faults.clear();
    running_ = true;
    watch_ = Game().GetHost().Loop().OnEveryFrame(FramePhase::Input, [this] { Mark(); });
  }
  // Begins the next moment. Whatever changed on disk since the last one began was written by that one.
  void Mark() {
    Snapshot now = Take();
    if (std::string changes = Changes(last_, now); !changes.empty())
      record_.writingMoments[moment_ - 1] = std::move(changes);
    if (failing_ && *failing_ == moment_ - 1) {
      FailWrites(false);
      record_.killed = now;
    }
    if (failing_ && *failing_ == moment_) {
      record_.before = now;
      FailWrites(true);
    }
    last_ = std::move(now);
    ++moment_;
  }
  void FailWrites(bool fail) {
    const char* mode = fail ? "full" : "off";
    if (running_) return Get<platform::Faults>().Set("files", mode);
    Options.Faults.clear();
    if (fail) Options.Faults.emplace_back("files", mode);
  }

  // Winning a level makes the copies that the game keeps in the cloud.
  Outcome PlayOnToABoard() {
    WinALevel(*this);
    GetToABoard(*this);
    Wait(1s);
    Outcome outcome{Profile().AccountBalance(), Profile().HighestUnlockedLevel(),
                    ReadFile("store.json")["sales_made"].Or<std::int64_t>(0), Profile().Connected()};
    EXPECT_EQ(ReadFile("store.json")["unconfirmed"].Size(), 0U);
    QuitForgivingErrors();
    outcome.files = Take();
    return outcome;
  }

  // The server inside the process keeps its database beside the game's files, but it is not the game's to
  // write.
  static bool IsServers(const fs::path& name) { return name.string().starts_with("server.db"); }

  static std::string Changes(const Snapshot& from, const Snapshot& to) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : to) {
      const auto old = from.find(name);
      if (!IsServers(name) && (old == from.end() || old->second != bytes)) names.insert(name);
    }
    for (const auto& entry : from) {
      if (!IsServers(entry.first) && !to.contains(entry.first))
        names.insert(entry.first.string() + " (gone)");
    }
    return fmt::format("{}", fmt::join(names, ", "));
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
  std::optional<std::int64_t> failing_;
  Round record_;
  std::int64_t moment_ = 0;
  Snapshot last_;
  Subscription watch_;
  bool running_ = false;
};

// Nothing already saved is lost, the profile always loads, and no purchase or reward is paid twice.
TEST_P(FailedWrites, NeitherLoseNorRepeatAnything) {
  const Round clean = Play(std::nullopt);
  const Outcome whole = Resume();
  ASSERT_GE(clean.writingMoments.size(), 2U);

  // The short form fails one of the writing moments, by seed; the long form each in turn.
  std::vector<std::pair<std::int64_t, std::string>> failing(clean.writingMoments.begin(),
                                                            clean.writingMoments.end());
  if (scale_ > 1) {
    for (const auto& [moment, files] : failing) fmt::print("Moment {} writes {}\n", moment, files);
  } else {
    failing = {failing[Random(Options.Seed).Index(failing.size())]};
  }
  if (const char* only = std::getenv("LORVANE_SWEEP_MOMENT")) {
    std::erase_if(failing, [&](const auto& moment) { return std::to_string(moment.first) != only; });
  }
  for (const auto& [moment, files] : failing) {
    SCOPED_TRACE(
        fmt::format("LORVANE_SWEEP_SEED={}, writes of moment {} failed: {}", Options.Seed, moment, files));
    const Round round = Play(moment);
    ASSERT_FALSE(round.killed.empty());
    const Outcome played = Resume();
    // A pack that could not be sold, or a sign-in that the cloud could not keep, is all the player goes
    // without.
    EXPECT_EQ(played.Earned(), whole.Earned());
    EXPECT_EQ(played.level, whole.level);
    // Otherwise every bit of progress was written in the end.
    if (played.sold == whole.sold && played.signedIn == whole.signedIn)
      EXPECT_EQ(Differences(played.files, whole.files), "");

    const Outcome before = Saved(round.before);
    const Outcome killed = Resume(round.killed);
    EXPECT_GE(killed.coins, before.coins);
    EXPECT_GE(killed.level, before.level);
    EXPECT_GE(killed.sold, before.sold);
    EXPECT_LE(killed.Earned(), whole.Earned()) << "a reward paid twice";
  }
}

// Room in a team for the league.
constexpr std::string_view Teams = R"({"teams": [{"name": "Night Owls", "logo": "owl", "maxMembers": 30,
  "members": [{"id": "p1", "name": "Marta", "level": 240}, {"id": "p2", "name": "Jonas", "level": 180}]}]})";

constexpr WritingRound Rounds[] = {
    {"ShopVideoAndLevel", [](ScenarioTest& test) { test.PrepareProfile(5); },
     [](FailedWrites& test) {
       // The video's reward comes from another thread.
       test.Get<platform::Faults>().Set("native", "other-thread");
       // Leaving the shop empty-handed offers a video.
       test.TapWhenShown("face/coins");
       test.Wait(1s);
       test.Back();
       test.TapWhenShown("watch");
       test.Wait(6s);
       test.TapWhenShown("card/continue");
       test.TapWhenShown("face/coins");
       test.TapWhenShown("coins_250/buy");
       test.TapWhenShown("pay");
       test.TapWhenShown("card/continue");
       // The first definition copies the dictionary out of the package.
       GetToABoard(test);
       test.Game().Trace(WordsToFind(test).front());
       test.TapWhenShown("dictionary");
       test.Wait(1s);
       test.Back();
       WinALevel(test);
     }},
    {"FirstLaunch", [](ScenarioTest&) {},
     [](FailedWrites& test) {
       WinALevel(test);
       WinALevel(test);
       test.Relaunch(Seconds{60});
     }},
    {"DailyPuzzle",
     [](ScenarioTest& test) {
       test.Options.Now = DateTime(2026, 3, 17, 10);
       test.PrepareProfile(100, [](data::UserData& profile) { profile.ADRemovalEnabled.SetValue(true); });
     },
     [](FailedWrites& test) {
       test.TapWhenShown("tiles/daily");
       test.TapWhenShown("actions/play");
       WinALevel(test);
       test.TapWhenShown("pending/calendar");
       test.Relaunch(Seconds{60});
     }},
    {"Cards",
     [](ScenarioTest& test) {
       test.SetSettings({{"ad_video_seconds", 1}});
       test.PrepareProfile(20, [](data::UserData& profile) {
         profile.CollectiblesUnlocked.SetValue(true);
         profile.SetNewCollectiblesConverted(true);
         profile.SetCollectionTutorialStep(200);
       });
     },
     [](FailedWrites& test) {
       test.StartAtHome();
       // Enough leaves for the welcome pack and a random one.
       test.Get<hud::CurrenciesCurrentValueController>().AddTransaction(contracts::CurrencyType::Event,
                                                                        contracts::UpdateReason::Debug, 14);
       test.TapWhenShown("face/event");
       test.TapWhenShown("buttons/video");
       test.Wait(3s);
       test.TapWhenShown("buttons/confirm");
       test.Wait(1s);
       test.TapWhenShown("buttons/confirm");
       test.TapWhenShown("card/continue");
       WinALevel(test);
     }},
    {"TournamentAndLeague",
     [](ScenarioTest& test) {
       // A Friday, in a tournament and a league.
       test.Options.Now = DateTime(2026, 3, 6, 10);
       test.PrepareProfile(61, [](data::UserData& profile) {
         profile.ADRemovalEnabled.SetValue(true);
         // Both events are announced.
         profile.SetLastSeenCollectionEvent("");
         profile.SetLastSeenLeaderboardEvent("");
       });
       test.WriteFile("seed.json", *Json::TryParse(Teams));
       test.SetSettings({{"server_seed", "seed.json"}});
     },
     [](FailedWrites& test) {
       test.TapWhenShown("card/close");
       test.TapWhenShown("card/close");
       test.TapWhenShown("team/button");
       test.TapWhenShown("teams/content/row");
       test.TapWhenShown("card/join");
       test.Wait(2s);
       test.Back();
       // The scores wait in their queues until the server takes them again.
       auto& faults = test.Get<platform::Faults>();
       for (const char* path : {"/Leaderboard/AddScore", "/TeamLeaderboard/AddTeamScore"})
         faults.Set(path, "503");
       WinALevel(test);
       CollectDiamonds(test, 50);
       WinALevel(test);
       test.Wait(31s);
       for (const char* path : {"/Leaderboard/AddScore", "/TeamLeaderboard/AddTeamScore"})
         faults.Set(path, "off");
       test.Wait(31s);
       // On Monday both have their results.
       test.Relaunch(std::chrono::days(3));
       GetToABoard(test);
       test.Back();
       test.TapWhenShown("cup_button");
       GetPastPopups(test);
       test.TapWhenShown("league/button");
       GetPastPopups(test);
     }},
    {"SignInAndCloud", [](ScenarioTest& test) { test.PrepareProfile(7); },
     [](FailedWrites& test) {
       test.TapWhenShown("face/settings");
       test.Wait(0.5s);
       test.TapWhenShown("actions/sign_in");
       test.TapWhenShown("intro/connect");
       test.TapWhenShown("providers/google");
       test.TapWhenShown("card/collect");
       WinALevel(test);
       test.Relaunch(Seconds{60});
       WinALevel(test);
     }},
};
void PrintTo(const WritingRound& round, std::ostream* out) { *out << round.Name; }

INSTANTIATE_TEST_SUITE_P(Round, FailedWrites, testing::ValuesIn(Rounds),
                         [](const auto& round) { return std::string(round.param.Name); });

}  // namespace
}  // namespace lorvane
