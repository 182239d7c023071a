/*
 * Checks the popup for choosing a team emblem and the loader that draws one. The popup answers
 * once, with an emblem id or an empty string for no change, and the load counts show whether
 * pictures are given back.
 */
#include "navigation/popups/popup_binding.h"
#include "screens/teams/emblems/emblem_asset_reference_dictionary.h"
#include "screens/teams/emblems/team_emblem_choice_popup.h"
#include "support/engine/recorder.h"
#include "support/navigation/popup_test.h"

namespace lorvane::screens {
namespace {

using namespace testing;

class EmblemsTest : public navigation::PopupTest {
 protected:
  void Install(Container& container) override {
    EmblemsInstaller(container);
    navigation::BindPopupFlowEntity<TeamEmblemChoicePopupFlowEntity>(container, BuildEmblemChoicePopup);
  }

  int LoadCount(std::string_view id) {
    return Get<EmblemAssetReferenceDictionary>().GetAssetReferenceSpriteARC(id)->LoadCount();
  }
};

TEST_F(EmblemsTest, OnlyAConfirmedChangeIsAChoice) {
  StartAtHome();
  struct Case {
    const char* Tapped;
    bool Confirms;
    const char* Answer;
  };
  // The popup opens on "owl". Confirming "fox" answers "fox"; dismissing it, or confirming "owl"
  // again, answers with nothing chosen. The tap on "lion" before shows that the last tap counts.
  for (const Case& each : {Case{"fox", true, "fox"}, {"fox", false, ""}, {"owl", true, ""}}) {
    const Recorder answer(Get<TeamEmblemChoicePopupFlowEntity>().Display("owl"));
    Settle();
    Choose("lion");
    Choose(each.Tapped);
    each.Confirms ? Choose("ok") : Dismiss();
    EXPECT_THAT(answer.Values, ElementsAre(each.Answer));
  }
  EXPECT_EQ(LoadCount("fox"), 0);
}

TEST_F(EmblemsTest, ASupersededLoadGivesBackOnlyItsOwnCount) {
  StartAtHome();
  Get<TeamEmblemChoicePopupFlowEntity>().Display("");
  Settle();
  TeamLogoLoaderDelegate& loader = *Top<TeamEmblemChoicePopupFlowExposer>().Emblems.back().Emblem;
  loader.SetLogo("owl");
  loader.SetLogo("no such emblem");
  Settle();
  // The owl's own entry in the popup keeps its count. The default emblem has two: its own entry
  // and this loader, which falls back to it for the unknown id.
  EXPECT_EQ(LoadCount("owl"), 1);
  EXPECT_EQ(LoadCount(Get<EmblemConfiguration>().GetDefaultEmblem().Id), 2);
}

}  // namespace
}  // namespace lorvane::screens
