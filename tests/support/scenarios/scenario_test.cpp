/*
 * Prepares the data folder that the game launches from, then plays through the driver and looks at
 * the result. Profile, settings and remote values are files, so they have to be written before the
 * launch. The actions wait for the game to accept input before they send any, and every such wait
 * goes through WaitFor, which throws with a description of the screen. Options carries the clock
 * and the folder from one launch to the next, which is how time away and changes of device work.
 */
#include "support/scenarios/scenario_test.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include "data/dates/chrono.h"
#include "engine/core/parse.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "navigation/views/i_navigation_manager.h"
#include "support/data/test_profile.h"

namespace lorvane {
namespace {

constexpr std::int64_t TutorialEnded = 300;
// Looking at the interface costs more than a frame does.
constexpr Seconds GlanceInterval{0.1};

// Without these marks, introductions and one-time messages would come up in the middle of
// scenarios that are about something else.
void MarkOneTimePopupsSeen(data::UserData& profile) {
  profile.MainTutorialStep.SetValue(TutorialEnded);
  profile.DailyTutorialStep.SetValue(TutorialEnded);
  profile.SetCollectionTutorialStep(TutorialEnded);
  profile.SetNavigationTutorialShown(1);
  // No int is greater than this, so no later reward or date can exceed what has been seen.
  profile.SetLastSeenUpdateReward(std::numeric_limits<int>::max());
  profile.SetLastDailyBonusDisplayDate(std::numeric_limits<int>::max());
  using Setter = void (data::UserData::*)(const bool&);
  // Setters of this one signature can share the loop; a flag whose setter differs needs a call of
  // its own, like those above.
  for (const Setter markSeen : {
           &data::UserData::SetAvatarTutorialViewed,
           &data::UserData::SetBadgeOverviewExplained,
           &data::UserData::SetCollectibleDuplicatesTutorialViewed,
           &data::UserData::SetDailyPuzzleMessageShown,
           &data::UserData::SetDailyPuzzleTutorialDisplayed,
           &data::UserData::SetFirstBonusWordFound,
           &data::UserData::SetFirstBountyExplained,
           &data::UserData::SetGameRated,
           &data::UserData::SetLeagueHelpViewed,
           &data::UserData::SetLetterHintUnlockedPopupShown,
           &data::UserData::SetNewCollectionExplained,
           &data::UserData::SetTeamHelpViewed,
           &data::UserData::SetTeamTutorialViewed,
           &data::UserData::SetTournamentTutorialViewed,
       }) {
    (profile.*markSeen)(true);
  }
}

}  // namespace

int FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  // Only an unset variable gives 1. One that is set has to parse as a whole number.
  return text ? ParseInteger<int>(text).value() : 1;
}

void ScenarioTest::PrepareProfile(int level, const Edit& edit) {
  TestProfile profile;
  // The clock is set before the reload, so that the profile loads at the moment when the game will
  // launch.
  profile.System.Time.SetNow(Options.Now);
  profile.Reload();
  profile->UnlockMainLevel(level);
  profile->LastPlayedMainLevel.SetValue(level);
  MarkOneTimePopupsSeen(*profile);
  // Names the event of the launch's own week: ISO year 2024, week 3 gives "collection-2024-W03".
  // The week is padded to two digits.
  profile->SetLastSeenCollectionEvent(
      fmt::format("collection-{}-W{:02}", Options.Now.IsoYear(), Options.Now.IsoWeek()));
  // Runs last, so a test can undo any of the defaults above.
  if (edit) edit(*profile);
  WriteFile("user-defaults.json", profile->Values());
}

// Merges into what the file already holds, so a second call keeps the keys that it does not name.
void ScenarioTest::SetSettings(const Json::Object& values) { MergeIntoFile("settings.json", values); }

void ScenarioTest::SetRemoteConfig(const Json::Object& values) {
  MergeIntoFile("remote-config.json", values);
}

void ScenarioTest::Quit(Seconds away) {
  // The clock belongs to the running game, so it is read before the game closes.
  Options.Now = Get<IClock>().Now() + away;
  CloseGame();
}

void ScenarioTest::SwitchToDevice(int device) {
  if (device == device_) return;
  // Quit stores the current time in Options, so it has to come before Options is copied or put
  // away below.
  Quit();
  driver::DriverOptions next = Options;
  next.Launch.DataFolder = Folder.Path() / fmt::format("device-{}", device);
  // A device seen for the first time starts at the present time with a folder of its own. Going
  // from 0 to 1 and back to 0 brings back the options, time included, that device 0 was left with.
  if (const auto kept = otherDevices_.find(device); kept != otherDevices_.end()) next = kept->second;
  otherDevices_.insert_or_assign(device_, Options);
  Options = next;
  device_ = device;
}

void ScenarioTest::Tap(std::string_view path) {
  WaitFor(
      fmt::format("\"{}\" to be tappable", path),
      [&] {
        // The condition moves the game on by GlanceInterval between looks, which spares a search
        // of the interface on each frame.
        const auto element = Game().Find(path);
        if (element && element->Tappable) return true;
        Wait(GlanceInterval);
        return false;
      },
      Seconds{5});
  Game().Tap(path);
}

void ScenarioTest::Back() {
  WaitFor("input to be unblocked", [&] { return !Game().IsBlocked(); });
  Game().Back();
}

void ScenarioTest::WaitForView(ViewEntityId view) {
  // All three are needed: a view can be at rest under a popup, or while input is still blocked.
  WaitFor(NameOf(view), [&] { return IsAtRestOn(view) && Game().Popups().empty() && !Game().IsBlocked(); });
}

void ScenarioTest::WaitForPopup(std::string_view name) {
  WaitFor(name, [&] {
    const auto popups = Game().Popups();
    // The last popup in the list is the one in front; a popup further back does not count.
    return !popups.empty() && popups.back() == name && !Game().IsBlocked();
  });
}

// The condition may advance the game itself, as the one in Tap does. On failure the exception
// lists the view, the popups and the tappable buttons, which often show what stood in the way.
void ScenarioTest::WaitFor(std::string_view what, const Callback<bool()>& condition, Seconds limit) {
  if (Game().WaitUntil(condition, limit)) return;
  std::vector<std::string> controls;
  for (const driver::UiElement& element : Game().Ui()) {
    if (element.Tappable && element.Object->Get<Button>()) controls.push_back(element.Path);
  }
  throw std::runtime_error(fmt::format(
      "Waited in vain for {}. View {}, popups [{}], blocked {}, tappable:\n{}", what, NameOf(Game().View()),
      fmt::join(Game().Popups(), ", "), Game().IsBlocked(), fmt::join(controls, "\n")));
}

std::string ScenarioTest::RowOf(std::string_view name) {
  for (const driver::UiElement& element : Game().Ui()) {
    if (element.Tappable && element.Text == name && element.Matches("name")) return element.Path;
  }
  return {};
}

Json ScenarioTest::ReadFile(const std::filesystem::path& relativePath) const {
  std::ifstream file(Options.Launch.DataFolder / relativePath);
  // A file that is absent reads as empty text, and whatever does not parse becomes a default Json
  // instead of an exception.
  return Json::TryParse(std::string(std::istreambuf_iterator<char>(file), {})).value_or(Json());
}

std::vector<Json> ScenarioTest::Journal(std::string_view containing) const {
  std::vector<Json> lines;
  std::ifstream file(Options.Launch.DataFolder / "journal.jsonl");
  for (std::string line; std::getline(file, line);) {
    // Matches the raw line before parsing, so the text may stand in a key or a value, and other
    // lines are never parsed.
    if (line.find(containing) != std::string::npos) lines.push_back(Json::Parse(line));
  }
  return lines;
}

std::string ScenarioTest::PictureOf(std::string_view path) {
  const Ref<Image> image = Game().Element(path).Object->Get<Image>();
  // An element without an Image is a mistake in the path and throws; an Image without a sprite
  // gives an empty name.
  if (!image) throw std::runtime_error(fmt::format("{} shows no picture", path));
  const Sprite picture = image->GetSprite();
  return picture ? picture.File().stem().string() : std::string();
}

void ScenarioTest::Inspect(std::string_view name) {
  for (const driver::UiElement& element : Game().Ui()) {
    // Expectations rather than assertions, so one call reports each faulty label and still saves
    // the picture.
    EXPECT_FALSE(element.Overflows) << element.Path << " cannot hold \"" << element.Text << '"';
    EXPECT_EQ(element.Missing, "") << element.Path << " shows \"" << element.Text << "\" with question marks";
  }
  if (const char* gallery = std::getenv("LORVANE_GALLERY")) {
    std::filesystem::create_directories(gallery);
    Game().Shot(std::filesystem::path(gallery) / fmt::format("{}.png", name));
    // What each picture shows, so that a look down the index finds a screen no scenario reaches. Tests
    // run side by side: each line goes out whole in one write.
    const std::string line =
        fmt::format("{}.png\t{}\t{}\n", name, NameOf(Game().View()), fmt::join(Game().Popups(), " "));
    std::ofstream(std::filesystem::path(gallery) / "index.tsv", std::ios::app) << line << std::flush;
  }
}

void ScenarioTest::WriteFile(const std::filesystem::path& relativePath, const Json& content) const {
  const std::filesystem::path file = Options.Launch.DataFolder / relativePath;
  // The data folder may not exist before the first launch, so its folders are made here. An
  // existing file is replaced whole.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << content.Dump();
}

void ScenarioTest::MergeIntoFile(const std::filesystem::path& relativePath,
                                 const Json::Object& values) const {
  WriteFile(relativePath, ReadFile(relativePath).Merge(values));
}

bool ScenarioTest::IsAtRestOn(ViewEntityId view) {
  // Early in a launch there may be no navigation manager to resolve; that counts as not there yet,
  // so a wait can begin at once.
  const auto* navigation = Game().Services().TryResolve<navigation::INavigationManager>();
  return navigation && navigation->Value().IsAtRest() && navigation->Value().CurrentId() == view;
}

}  // namespace lorvane
