/*
 * Builds the tournament's view and the parts of it that react to taps. BuildLeaderboardView lays
 * out the heading, the reward bar with a bubble for each chest, and the list, then registers an
 * installer that binds the list's controller to the exposer. Chests are known by position: the
 * order of the bar's steps becomes the order of chestsInfo, from which ConfigureContentCount
 * derives what each one holds. ChestInfoStream turns taps into bubbles and has to be subscribed
 * for them to open.
 */
#include "screens/tournament/view/leaderboard_view_exposer.h"

#include <algorithm>

#include <fmt/format.h>

#include "collections/avatars/avatar_controller.h"
#include "collections/avatars/avatar_loader.h"
#include "engine/scene/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/binding.h"
#include "hud/events/event_behaviours.h"
#include "presentation/edition/referenced_button_holder.h"
#include "screens/shared/bubble_animator.h"
#include "screens/tournament/state/leaderboard_rules.h"
#include "screens/tournament/view/leaderboard_list_controller.h"

namespace lorvane::screens {
namespace {

using namespace presentation;
using collections::AvatarController;

constexpr std::string_view Open = "Open";
constexpr float FigureSide = 56;
// Far enough down for the tail to clear the chest's target.
constexpr Vec2 BelowTheTarget{0, -2 * look::Gap};

// Pressed, and while its bubble tells what it holds, a chest shows itself open.
void ShowOpenWhilePressed(const MultiProgressionStepRewardBehaviour& step, const Ref<Button>& button,
                          int level) {
  // Levels count from 0 and sprite names from 1: level 0 uses chests/closed_1 and chests/open_1.
  const std::string closed = fmt::format("chests/closed_{}", level + 1);
  const std::string open = fmt::format("chests/open_{}", level + 1);
  // The disabled look is the open one because ChestInfoStream disables the button for as long as
  // the bubble is up.
  step.Marker.Object().Add<ReferencedButtonHolder>(button, step.ImageNotCollected,
                                                   ButtonReference{.nameReferences = {
                                                                       .HighlightedNameReference = closed,
                                                                       .PressedNameReference = open,
                                                                       .SelectedNameReference = closed,
                                                                       .DisabledNameReference = open,
                                                                   }});
}

LeaderboardBubbleChestExposer::InfoComponent AddInfoLine(const Box& bubble, std::string name,
                                                         std::string_view icon) {
  const Box line = bubble.Row(std::move(name)).Gap(look::Step);
  line.Icon(icon, FigureSide);
  return {line, line.Line("count")};
}

// Below its chest and its target, where it hides the top of the ranking for a moment and never the season's
// heading.
LeaderboardBubbleChestExposer AddChestBubble(const MultiProgressionStepRewardBehaviour& step, int level) {
  const Box& chest = step.Marker;
  const Box bubble = chest.Stack("below")
                         .Size(0)
                         .Straddle(anchor::Bottom)
                         .SpeechBubble(anchor::Top)
                         .Pin(anchor::Top, BelowTheTarget);
  // Over the rows that the view lays out after the bar, and letting their taps through.
  bubble.Object().Add<Canvas>(1).SetRaycasterEnabled(false);
  const Box content = bubble.Padding(look::Gap).Column("content").Gap(look::Step);
  const ButtonPiece button = chest.Tappable();
  ShowOpenWhilePressed(step, button, level);
  // Braced initialisers run from left to right, so the special line is created before the trophy
  // line. Each chest gets both, and SetCount hides the one whose count is zero.
  return {button, AddBubbleAnimator(chest.Object(), bubble, Open),
          AddInfoLine(content, "special", "icons/user"), AddInfoLine(content, "trophy", "icons/crown")};
}

void AddHeading(const Box& card, LeaderboardViewExposer& view) {
  const Box heading = card.Row("heading");
  view.DateText = heading.Pill(Surface::Sand, "season").Line("value").Sized(look::CaptionSize);

  const Box timeLeft = heading.Row("time_left");
  const LabelPiece time = timeLeft.Line("value");
  time.Object().Add<hud::WordGameTimeLeftBehaviour>(contracts::WordGameEventType::Leaderboard, time,
                                                    hud::WordGameEventTimerLocalizationData::EndsIn());
  view.timeLeft = timeLeft;
  view.finishText = heading.Line(Text("Tournament/Finished")).Hidden();
}

}  // namespace

Observable<Unit> LeaderboardViewExposer::ChestInfoStream() const {
  std::vector<Observable<Observable<Unit>>> taps;
  for (const LeaderboardBubbleChestExposer& chest : chestsInfo) {
    // Captures a copy of the exposer, not a reference into chestsInfo, so the streams stay valid
    // if the vector is moved or changed.
    taps.push_back(chest.Button->OnClickAsObservable().Select([chest] {
      return OpenBubbleUntilLift(chest.Animator, Open)
          .DoOnSubscribe([chest] { chest.Button->SetInteractable(false); })
          .Finally([chest] { chest.Button->SetInteractable(true); });
    }));
  }
  // Switch drops the previous bubble's stream when another chest is tapped. With chest 1 open, a
  // tap on chest 2 ends chest 1's stream, whose Finally makes its button tappable again. Ending
  // the whole subscription does the same for the last one.
  return Observable<Observable<Unit>>::MergeAll(taps).Switch();
}

void LeaderboardBubbleChestExposer::SetCount(int special, int trophy) const {
  // SetCount(0, 1) hides the special line and shows the trophy line with "x1".
  for (const auto& [line, count] : {std::pair{SpecialComponent, special}, {TrophyComponent, trophy}}) {
    line.Root->SetActive(count > 0);
    line.Text->SetText(fmt::format("x{}", count));
  }
}

void LeaderboardViewExposer::ConfigureContentCount() const {
  for (int level = 0; const LeaderboardBubbleChestExposer& chest : chestsInfo) {
    if (level == TrophyChestLevel) {
      chest.SetCount(0, AvatarController::TrophyAvatarInTrophyChest);
    } else {
      // The index along the bar sets the number: a special chest at index 0 holds the constant
      // itself, and one at index 2 holds two more.
      chest.SetCount(level + AvatarController::AdditiveToSpecialAvatarChestIndex, 0);
    }
    ++level;
  }
}

// Without a pinned row the flight starts from the list itself.
Ref<SceneObject> LeaderboardViewExposer::TrophyStartPoint() const {
  const auto& pinned = List->StickyExternalExposer();
  return pinned ? pinned->rewardsEventText->Object() : List->Object();
}

LeaderboardListItemExposer BuildLeaderboardRow(Kit& kit) {
  return BuildRankedRow(kit, "items/diamond", "items/cup");
}

LeaderboardViewExposer BuildLeaderboardView(Kit& kit) {
  const ViewFrame frame = kit.View();
  const Box card = frame.Card(Text("Tournament/Title"));
  LeaderboardViewExposer view{{frame}};
  AddHeading(card, view);

  view.ProgressBar = AddRewardBar(card, "items/cup", ChestCount);
  int level = 0;
  // The level passed is 0 first and then counts up, so it equals the chest's index in chestsInfo.
  for (const auto& step : view.ProgressBar.RewardSteps)
    view.chestsInfo.push_back(AddChestBubble(step, level++));
  // Has to follow the loop, since it walks chestsInfo.
  view.ConfigureContentCount();

  view.List = card.List<LeaderboardListAdapter>("list");
  view.List->SetRowTemplate(kit.Template("row", BuildLeaderboardRow));
  view.LoadingSpinner = card.Spinner().Hidden();
  view.topIcons = IconForRankDelegate::Medals(kit);
  view.trophy = kit.SpriteAt("items/cup");

  // The installer looks the exposer up when it runs, because here it is still a local about to be
  // returned. It refers to the root without owning it, so the root has to outlive it.
  kit.Root().SetInstaller([&root = kit.Root()](Container& container) {
    container.Bind<collections::AvatarLoader>();
    BindController<LeaderBoardListController>(container, root.Get<LeaderboardViewExposer>());
  });
  return view;
}

}  // namespace lorvane::screens
