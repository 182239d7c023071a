/*
 * Checks two small shared widgets on one built screen, with time moved by hand. A tooltip is a
 * task that ends with true if its button closed it and false otherwise; a spinner appears only
 * when a load drags on.
 */
#include "screens/shared/tooltip_behaviour.h"

#include "screens/shared/loading_spinner.h"
#include "support/presentation/kit_test.h"

namespace lorvane::screens {
namespace {

using namespace presentation;

struct Screen {
  Ref<SceneObject> Corner;
  Ref<TooltipBehaviour> Tooltip;
};

Screen BuildScreen(Kit& kit) {
  const Box area = kit.View().Area();
  return {area.Picture("items/cup").Pin(anchor::BottomLeft),
          AddTooltip(area, Tone::Alert, Text("Common/OK"))};
}

using SharedScreenPartsTest = KitTest;

TEST_F(SharedScreenPartsTest, ATooltipAnswersWhetherItsButtonEndedIt) {
  const Screen screen = Show(BuildScreen);
  const auto answerAfter = [&](const Action& act) {
    const Task<bool> open = screen.Tooltip->Open(CancellationToken());
    // A close asked for right after opening is ignored: the tooltip is still open 5 seconds later.
    // The same call ends it in the last case below.
    screen.Tooltip->ForceCloseTooltip();
    Advance(5s);
    EXPECT_FALSE(open.IsDone());
    act();
    Advance(0.3s);
    EXPECT_FALSE(screen.Tooltip->IsOpen());
    return open.Result();
  };
  EXPECT_TRUE(answerAfter([&] { Tap(screen.Tooltip->Object().GetInChildren<Button>()->Object()); }));
  EXPECT_FALSE(answerAfter([&] { Tap(*screen.Corner); }));
  EXPECT_FALSE(answerAfter([&] { screen.Tooltip->ForceCloseTooltip(); }));
}

TEST_F(SharedScreenPartsTest, OnlyASlowLoadShowsItsSpinner) {
  const Ref<SceneObject> spinner = Show(BuildScreen).Corner;
  Subscription loading = ShowSpinnerIfSlow(spinner);
  // The two steps, 1.9 and 2.1 seconds in total, enclose the delay of about two seconds.
  Advance(1.9s);
  EXPECT_FALSE(spinner->IsActive());
  Advance(0.2s);
  EXPECT_TRUE(spinner->IsActive());
  loading.Dispose();
  EXPECT_FALSE(spinner->IsActive());
}

}  // namespace

}  // namespace lorvane::screens
