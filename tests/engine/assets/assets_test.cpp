/*
 * Checks loading by address: pictures, sounds, configuration and objects added by hand all come
 * through the same Load call, which returns a stream. The tests cover when the value arrives, what
 * a failure gives, when a large picture is freed, and how a label keeps its text in the chosen
 * language.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/assets_installer.h"
#include "engine/assets/pictures.h"
#include "engine/core/json_reader.h"
#include "engine/text/localization.h"
#include "engine/text/localized_label.h"
#include "engine/ui/label.h"
#include "support/engine/recorder.h"
#include "support/engine/stage_test.h"

namespace lorvane {
namespace {

class AssetsTest : public StageTest {
 protected:
  AssetsTest() { AssetsInstaller(Services); }

  template <class T>
  T Load(std::string address) {
    return Await(Services.Resolve<Assets>().Load<T>(std::move(address)).FirstAsync());
  }
};

TEST_F(AssetsTest, ALoadArrivesWithinTheFrameAndStillReachesALateSubscriber) {
  const auto load = Services.Resolve<Assets>().Load<Sprite>("coins/coin");
  const Recorder early(load);
  // Nothing may arrive during the call itself. The value comes with the next frame, and a later
  // subscriber is given the same one together with the completion.
  EXPECT_EQ(early.Count(), 0);
  StepFrames();
  const Recorder late(load);
  ASSERT_EQ(early.Count(), 1);
  EXPECT_TRUE(early.Values[0].Pixels());
  EXPECT_EQ(late.Values, early.Values);
  EXPECT_TRUE(late.Completed);

  EXPECT_GT(Load<SoundPtr>("music/menu")->Length, 10s);
  EXPECT_TRUE(Load<ConfigPtr>("locales")->Find("available"));
}

TEST_F(AssetsTest, AFailureGivesNothingAndIsLoggedOnce) {
  Services.Resolve<Assets>().Add("number", std::make_shared<const int>(3));
  // Every address fails in both rounds, yet four errors are expected and not eight, so a repeated
  // failure stays quiet.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(Load<Sprite>("../art/coins/coin"));
    EXPECT_FALSE(Load<SoundPtr>("sound/lost"));
    EXPECT_FALSE(Load<ConfigPtr>("lost"));
    // The object exists but holds an int, and asking for another type counts as a failure. It does
    // not spoil the entry, which is still found as an int below.
    EXPECT_FALSE(Load<std::shared_ptr<const float>>("number"));
  }
  using testing::HasSubstr;
  EXPECT_THAT(Log.TakeErrors(),
              testing::UnorderedElementsAre(HasSubstr("../art/coins/coin"), HasSubstr("sound/lost"),
                                            HasSubstr("lost"), HasSubstr("number")));
  EXPECT_EQ(*Load<std::shared_ptr<const int>>("number"), 3);
}

TEST_F(AssetsTest, ALargePictureIsFreedOnlyOnceNobodyHoldsIt) {
  Pictures& pictures = Services.Resolve<Pictures>();
  const auto addresses = pictures.Addresses();
  // The search relies on sorted addresses: it yields the first one not before "backgrounds/".
  const std::string landscape = *std::ranges::lower_bound(addresses, "backgrounds/");
  Sprite held = pictures.Get(landscape);
  // A weak pointer does not keep the picture alive, so it can tell whether the second release
  // really freed it.
  const std::weak_ptr<const void> identity = held.Identity();
  pictures.ReleaseUnused();
  EXPECT_EQ(pictures.Get(landscape), held);
  held = {};
  pictures.ReleaseUnused();
  EXPECT_TRUE(identity.expired());
}

TEST_F(AssetsTest, ALabelFollowsTheLanguageUntilItIsGivenPlainText) {
  const auto texts =
      std::make_shared<Localization>(Json::Parse(R"({"Level": {"en": "Level {0}", "fr": "Niveau {0}"}})"),
                                     std::vector<std::string>{"en", "fr"});
  Services.Rebind(texts);
  texts->SelectLocale("en");
  const Ref<SceneObject> hidden = SceneObject::Create("hidden");
  // The text is set while the label is switched off and outside the scene, and must still be right
  // once it is attached.
  Label& label = ShowText(hidden->SetActive(false).Add<Label>(), Text("Level", 1));
  hidden->SetParent(Root());
  EXPECT_EQ(label.Text(), "Level 1");
  texts->SelectLocale("fr");
  EXPECT_EQ(label.Text(), "Niveau 1");
  // Plain text ends the link to the "Level" entry; otherwise the next change of language would
  // overwrite the name.
  ShowText(label, "Ada");
  texts->SelectLocale("en");
  EXPECT_EQ(label.Text(), "Ada");
}

}  // namespace
}  // namespace lorvane
