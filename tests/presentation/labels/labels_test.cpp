/*
 * Checks labels whose text follows the game's state. The fixture binds a test profile, level
 * streams and a fake remote configuration under the interfaces that the behaviours ask for, so a
 * test acts by pushing a level, setting a value or changing the locale and then reads the text.
 * Behaviours are added before the event they should react to, and some need a stepped frame before
 * their text is current.
 */
#include <set>

#include "contracts/level/level_streams.h"
#include "engine/text/localization.h"
#include "presentation/decor/hide_on_daily_puzzle.h"
#include "presentation/labels/gameboard_reward_label_behaviour.h"
#include "presentation/labels/level_name_label_behaviour.h"
#include "presentation/labels/play_button_label_behaviour.h"
#include "presentation/labels/remote_config_labels.h"
#include "presentation/labels/simple_text_value_increment_behaviour.h"
#include "support/data/puzzles.h"
#include "support/data/test_profile.h"
#include "support/foundation/fake_remote_config.h"
#include "support/presentation/kit_test.h"

namespace lorvane::presentation {
namespace {

using enum data::GameSaveType;

class LabelsTest : public KitTest {
 protected:
  LabelsTest() {
    Services.BindInstance(Profile.Shared());
    Services.BindReference<contracts::ILevelDataLoadedStream>(Loaded);
    Services.BindReference<contracts::ILevelCompleteStream>(Completed);
    Services.BindReference<IRemoteConfigStream>(Config);
    // The expected texts are English, so the locale is fixed rather than left to a default.
    Services.Resolve<Localization>().SelectLocale("en");
  }

  Label& NewLabel() const { return Root().AddChild("label").Add<Label>(); }
  template <class Behaviour, class... Settings>
  Label& LabelWith(Settings... settings) {
    // The label is handed to the behaviour ahead of the settings, and the behaviour sits on the
    // label's own object, so hiding that object affects both.
    Label& label = NewLabel();
    label.Object().Add<Behaviour>(label, settings...);
    return label;
  }

  TestProfile Profile;
  SubjectStream<contracts::ILevelDataLoadedStream> Loaded;
  contracts::LevelCompleteStream Completed;
  FakeRemoteConfigStream Config{
      Json::Object{{"unlock_letter_hint_when_finishing_world", 2}, {"prize", "five"}}};
};

TEST_F(LabelsTest, TheLevelLabelNamesEachKindOfLevel) {
  // Levels count from 0 here and from 1 on screen, so this is the "Level 7" expected below. The
  // brief label takes its expert number from the profile, not from the loaded level's index of 40.
  Profile->UnlockExpertLevel(6);
  const Label& full = LabelWith<LevelNameLabelBehaviour>();
  // With no daily text of its own, this label falls back to the ordinary level name for a daily
  // puzzle. With the expert text off, it shows the number instead of "Expert mode".
  const Label& brief = LabelWith<LevelNameLabelBehaviour>(LevelNameLabelOptions{
      .localizedString = Text("Level/Name"), .dailyPuzzleLocalizedString = {}, .expertLabel = false});
  const struct {
    data::GameSaveType Kind;
    std::string_view Full, Brief;
  } levels[] = {{HighestUnlockedMainLevel, "World 2-B · Level 41", "Level 41"},
                {DailyLevelSave, "Daily puzzle", "Level 41"},
                {ExpertMainLevel, "Expert mode", "Level 7"}};
  for (const auto& level : levels) {
    Loaded.OnNext(MakeLevel({.Index = 40, .SaveType = level.Kind}));
    EXPECT_EQ(full.Text(), level.Full);
    EXPECT_EQ(brief.Text(), level.Brief);
  }
  // No level is loaded after this, so the label must rewrite itself on the change of locale, still
  // for the expert level that came last.
  Services.Resolve<Localization>().SelectLocale("fr");
  EXPECT_EQ(brief.Text(), "Niveau 7");
}

TEST_F(LabelsTest, TheEndOfLevelLabelKeepsTheCompletedLevelWhileTheNextLoads) {
  const Label& label = LabelWith<LevelNameLabelBehaviour>(LevelNameLabelOptions{.atComplete = true});
  Completed.OnNext({MakeLevel({.Index = 0})});
  // The next level arrives while the end screen is still showing, and the label must go on naming
  // the completed one.
  Loaded.OnNext(MakeLevel({.Index = 1}));
  EXPECT_EQ(label.Text(), "World 1-A · Level 1");
}

TEST_F(LabelsTest, ThePlayButtonFollowsTheProfile) {
  const Label& label = LabelWith<PlayButtonLabelBehaviour>();
  Profile->LastPlayedMainLevel.SetValue(41);
  // The label is read only after a frame has passed; the stored 41 is shown as 42.
  StepFrames();
  EXPECT_EQ(label.Text(), "Level 42");
}

TEST_F(LabelsTest, PraiseIsDrawnAnewEachTimeAndCopied) {
  Label& label = NewLabel();
  Label& copy = NewLabel();
  label.Object().Add<GameboardRewardLabelBehaviour>(std::vector<Ref<Label>>{label, copy});
  std::set<std::string> words;
  for (int showing = 0; showing < 60; ++showing) {
    // Hiding and showing the object is what triggers a new draw.
    label.Object().SetActive(false).SetActive(true);
    EXPECT_EQ(copy.Text(), label.Text());
    words.insert(label.Text());
  }
  // The set drops repeats, so the sizes match only if each word has turned up at least once within
  // the sixty showings.
  EXPECT_EQ(words.size(), PraiseWords().size());
}

TEST_F(LabelsTest, TheCounterTruncates) {
  Label& label = NewLabel();
  auto& counter = label.Object().Add<SimpleTextValueIncrementBehaviour>(label);
  counter.StartValue = 10;
  counter.EndValue = 20;
  // 10 + 0.58 * 10 is 15.8, which tells cutting off the fraction, 15, from rounding, 16.
  counter.Completion = 0.58f;
  StepFrames();
  EXPECT_EQ(label.Text(), "15");
}

TEST_F(LabelsTest, RemoteValuesAreQuoted) {
  const Label& hint = LabelWith<HintLockedMessageBehaviour>();
  Loaded.OnNext(MakeLevel());
  Config.Set("unlock_letter_hint_when_finishing_world", 3);
  Loaded.OnNext(MakeLevel());
  EXPECT_EQ(hint.Text(), "Finish world 2 to unlock this hint.");

  // Swaps in a table with just one text, so that the test controls the placeholder. It must happen
  // before the label below is created, which looks up "Prize".
  Services.Rebind(std::make_shared<Localization>(Json::Object{{"Prize", Json::Object{{"en", "Win {0}"}}}},
                                                 std::vector<std::string>{"en"}));
  const Label& prize = LabelWith<RemoteConfigLocalizedBehaviour>(Text("Prize"), "prize");
  // The label already exists and was set up while the value was "five", so it has to follow a
  // later change.
  Config.Set("prize", "six");
  EXPECT_EQ(prize.Text(), "Win six");
  EXPECT_TRUE(prize.IsEnabled());
}

TEST_F(LabelsTest, ADailyPuzzleHidesThingsUntilTheNextMainLevel) {
  Label& label = NewLabel();
  Root().Add<HideOnDailyPuzzle>(std::vector<Ref<Component>>{label});
  Loaded.OnNext(MakeLevel({.SaveType = DailyLevelSave}));
  EXPECT_FALSE(label.IsEnabled());
  // A level with the default settings is not a daily puzzle, and loading one is enough to bring
  // the label back.
  Loaded.OnNext(MakeLevel());
  EXPECT_TRUE(label.IsEnabled());
}

}  // namespace
}  // namespace lorvane::presentation
