/*
 * Builds the board screen in code and hands back a GameViewExposer that refers to its parts.
 * BuildGameView makes the view and its canvas, then the Add functions fill one area and store what
 * they make in the same exposer. Their order matters: the rack puts its tutorial bubble into the
 * messages, and the motions refer to the board, the rack and its letters. The explanation popups
 * come last, beside the view and not inside it.
 */
#include "game/view/game_view_template.h"

#include "engine/animation/timeline.h"
#include "engine/ui/line.h"
#include "engine/ui/particle_system.h"
#include "game/board/board_view.h"
#include "game/explanations/explanation_popup.h"
#include "game/rack/rack_selection.h"
#include "game/rack/rack_tutorial.h"
#include "presentation/animation/clips.h"
#include "presentation/controls/remaining_count_exposer.h"
#include "presentation/decor/hide_on_daily_puzzle.h"
#include "presentation/kit/board_look.h"
#include "presentation/kit/kit.h"
#include "presentation/labels/gameboard_reward_label_behaviour.h"
#include "presentation/labels/level_name_label_behaviour.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::game {
namespace {

using namespace presentation;

// The star bar is placed relative to this: LowerStarBar puts it at 100 + 1 = 101.
constexpr int SortingOrder = 100;

// Heights are those of centres, above the bottom edge.
constexpr float RackHeight = 370;
// Centred at 370, the rack reaches from 370 - 320 = 50 to 690 above the bottom edge, so the
// messages at 760 are centred 70 above its top.
constexpr float RackSize = 640;
constexpr float RackRimWidth = 10;
constexpr float RingSize = 420;
constexpr float TraceWidth = 30;
constexpr float MessageHeight = 760;
constexpr float MessageWidth = 900;
constexpr float ButtonSize = hud::GameScreenSlots::RoundButtonSize;
// Offsets go to a button's centre, so half its size is added to keep its edge, not its centre, at
// the screen margin.
constexpr float ButtonInset = look::ScreenMargin + ButtonSize / 2;
// The three rows are 230 apart and serve both sides of the screen, so moving one moves a left and
// a right button or slot together.
constexpr float UpperButtonHeight = 630;
constexpr float MiddleButtonHeight = 400;
constexpr float LowerButtonHeight = 170;
constexpr Vec2 StarBarSize{800, 120};

// The inset points inwards: positive from the left corner, negative from the right. Any corner
// other than BottomLeft is taken as a right one.
Vec2 SideButtonOffset(Vec2 corner, float height) {
  return {corner == anchor::BottomLeft ? ButtonInset : -ButtonInset, height};
}

ButtonPiece AddSideButton(const Box& area, const char* name, std::string_view picture, Vec2 corner,
                          float height) {
  return area.RoundButton(name, picture, ButtonSize).Straddle(corner, SideButtonOffset(corner, height));
}

// Shared by both hints and the gift. The padlock starts hidden, and SetUnlocked(false) is what
// brings it out.
GameViewExposer::HintButtonData AddPricedButton(const Box& area, const char* name, std::string_view picture,
                                                float height) {
  const ButtonPiece button = AddSideButton(area, name, picture, anchor::BottomRight, height);
  const LabelPiece price = button.AddPriceTag();
  const PicturePiece lock = button.Face()
                                .Picture("items/padlock", look::IconSize)
                                .Straddle(anchor::TopLeft, {look::Gap, -look::Step})
                                .Hidden();
  // This fills HintButtonData by position, so it must follow the order of the fields there. The
  // price is given twice, as the label that takes the text and as the group whose alpha hides it
  // while there is a stock.
  return {button, price, price.Group(), lock, button.Face().CountBubble()};
}

// Makes an empty object of a fixed size. It ignores the layout of its parent, which would
// otherwise move it from the given offset, and the centre pivot makes that offset the place of its
// middle.
SceneObject& AddSlot(const Box& area, const char* name, Vec2 anchorPoint, Vec2 offset, Vec2 size) {
  return area.Object()
      .AddChild(name)
      .SetIgnoresLayout()
      .Place(anchorPoint, offset, size)
      .SetPivot(anchor::Center);
}

void AddButtons(const Box& area, GameViewExposer& game) {
  game.shuffleButton = AddSideButton(area, "shuffle", "icons/shuffle", anchor::BottomLeft, UpperButtonHeight);
  game.hintCellButton = AddPricedButton(area, "letter_hint", "items/letter_hint", UpperButtonHeight);
  game.hintButton = AddPricedButton(area, "hint", "items/hint", MiddleButtonHeight);
  game.giftButton = AddPricedButton(area, "gift", "items/gift", LowerButtonHeight);
  // ShowButtons does not touch the gift button, so it stays off until something else activates it.
  game.giftButton.button->Object().SetActive(false);

  // The sale pill is centred one step above the top edge of the hint button, since half a button
  // is added to that button's centre height.
  const Box sale = area.Pill(Surface::Alert, "sale").Hidden();
  sale.Straddle(anchor::BottomRight,
                SideButtonOffset(anchor::BottomRight, MiddleButtonHeight + ButtonSize / 2 + look::Step));
  game.hintDiscountDuration = sale.Line("countdown").Sized(look::CaptionSize);
  // The group is kept beside the label because UpdateHintCount shows the countdown through its
  // alpha, and only when no hints are in stock.
  game.hintDiscountDurationCanvasGroup = sale.Group();

  // These slots share the left column with the shuffle button: shuffle at 630, piggy bank at 400,
  // bonus words at 170.
  const auto addLeftSlot = [&](const char* name, float height) -> SceneObject& {
    return AddSlot(area, name, anchor::BottomLeft, SideButtonOffset(anchor::BottomLeft, height),
                   Vec2{ButtonSize});
  };
  game.slots.piggyBankSlot = addLeftSlot("piggy_bank", MiddleButtonHeight);
  game.slots.bonusWordsSlot = addLeftSlot("bonus_words", LowerButtonHeight);
}

// Stacks the layers of the rack and wires its selection and tutorial. The messages must exist
// already, because the tutorial's bubble is made inside them.
SceneObject& AddRack(const Box& area, const Box& messages, GameViewExposer& game) {
  const Box rack = area.Stack("rack").Size(RackSize).Straddle(anchor::Bottom, {0, RackHeight});
  // Each layer stretches over the rack less an inset on every side, so its size follows from
  // RackSize.
  const auto addLayer = [&](const char* name, float inset) -> SceneObject& {
    return rack.Object().AddChild(name).SetIgnoresLayout().Stretch(Insets::All(inset));
  };
  // The border fills the whole 640 and the disc is inset by 10, so the disc is 620 across and a
  // rim of 10 is left around it.
  game.rackBorder = addLayer("border", 0).Add<Plate>(DiscStyle(look::White));
  game.rackReflect = addLayer("disc", RackRimWidth).Add<Plate>(DiscStyle(look::White));

  // The dots are thinner than the player's trace, 30 * 0.7 = 21 wide with a spacing of 45, and
  // start inactive. They are handed to the tutorial, while the trace goes to the selection.
  Line& dots =
      addLayer("dots", 0).SetActive(false).Add<Line>(TraceWidth * 0.7f).SetDotSpacing(TraceWidth * 1.5f);
  dots.SetColor(look::Play);
  Line& trace = addLayer("trace", 0).Add<Line>(TraceWidth);
  trace.SetColor(look::Play);
  // The inset is (640 - 420) / 2 = 110 on each side, which leaves a square of 420 for the letters.
  game.rackLetters = addLayer("ring", (RackSize - RingSize) / 2).Add<RackLetters>();
  // The selection takes the letters and the trace, so both have to be made before it.
  game.rackSelection = rack.Object().Add<RackSelection>(game.rackLetters, trace);

  const Box bubble = messages.SpeechBubble(anchor::Bottom, "tutorial").Width(MessageWidth).Hidden();
  game.tutorial = rack.Object().Add<RackTutorial>(
      RackTutorial::Parts{rack.TutorialPointer().Hidden(), dots, bubble, bubble.Paragraph("message")});
  return rack.Object();
}

// The strip between the board and the rack, which says one thing at a time.
Box AddMessages(const Box& area, GameViewExposer& game) {
  // Everything in this strip shares one box. The next steps and the praise start hidden, so that
  // they do not lie over each other.
  const Box messages =
      area.Stack("messages").Size(MessageWidth, look::RowHeight).Straddle(anchor::Bottom, {0, MessageHeight});
  const Box nextSteps = messages.Pill(Surface::Glass, "next_steps").Hidden();
  game.nextStepsIndication = nextSteps;
  game.nextStepsText = nextSteps.Line("text").Sized(look::CaptionSize);

  // Gilded, as rewards are.
  const LabelPiece praise = messages.Amount("praise").Outlined().FromTheme(ThemeGradient::Gold).Hidden();
  praise.Object().Add<GameboardRewardLabelBehaviour>(std::vector<Ref<Label>>{praise});
  game.praise = praise;
  game.wordPreview = WordPreview(messages);
  return messages;
}

void AddBoard(const Box& area, GameViewExposer& game) {
  const Box name = area.Pill(Surface::Glass, "level").Pin(anchor::Top, {0, look::Step - look::HeaderHeight});
  const LabelPiece text = name.Line("name").Sized(look::CaptionSize);
  text.Object().Add<LevelNameLabelBehaviour>(text);
  // A daily puzzle has no level name: the star bar takes its place.
  name.Object().Add<HideOnDailyPuzzle>(std::vector<Ref<Component>>{name.Backing(), text});
  game.levelName = name;
  // The offset is to the centre, so half the bar's height is added: with a height of 120 the
  // centre lies 60 below the header and the top edge touches it.
  game.slots.starBarSlot =
      AddSlot(area, "stars", anchor::Top, {0, -look::HeaderHeight - StarBarSize.y / 2}, StarBarSize);

  SceneObject& room = area.Object().AddChild("board_room").SetIgnoresLayout().Stretch();
  // The two sizing rects keep the margins of the base and the daily layout. They are siblings of
  // the board, not children, so a change to the board's own rect leaves them as they are.
  const BoardView::SizingRects sizing{room.AddChild("base_sizing").Stretch(BoardView::BaseMargins),
                                      room.AddChild("daily_sizing").Stretch(BoardView::DailyPuzzleMargins)};
  SceneObject& board = room.AddChild("board").Stretch(BoardView::BaseMargins);
  const Control<ParticleSystem> sparkles = area.SparkleBurst("sparkles");
  // Without this the sparkles would go off whenever the area is activated, which the opening
  // motion does.
  sparkles->Settings().PlayOnEnable = false;
  game.board = board.Add<BoardView>(sparkles, sizing);
  room.Add<BoardRoom>(game.board);
}

LabelPiece AddLevelBanner(const Box& area) {
  const LabelPiece banner = area.Amount("banner").Outlined().Straddle(anchor::Center, {0, 300}).Hidden();
  banner.Object().Add<LevelNameLabelBehaviour>(banner,
                                               LevelNameLabelOptions{.localizedString = Text("Level/Name")});
  return banner;
}

// Makes the two opening clips and the closing one. Both openings share the intro and differ in how
// long the board waits and in whether the banner plays.
void AddMotions(const ViewFrame& view, SceneObject& rack, GameViewExposer& game) {
  const Box area = view.Area();
  const LabelPiece banner = AddLevelBanner(area);
  // Times given to At count from the start of the motion, so the rack, the letters and the board
  // overlap. The letters start at 0.15s, while the rack is still growing until 0.35s.
  const auto intro = [&](Seconds boardDelay) {
    Timeline motion = view.InMotion();
    motion.Activate(area).Scale(rack, 0.6f, 1, 0.35s, Ease::OutBack);
    // The letters are captured by value because the signal runs long after this call, when the
    // local exposer of BuildGameView is gone.
    motion.At(0.15s).Signal(
        [letters = game.rackLetters](SceneObject&) { letters->PlayLettersAppearAnimation(); });
    motion.At(boardDelay).Fade(game.board, 0, 1, 0.25s).Scale(game.board, 0.92f, 1, 0.3s, Ease::OutBack);
    // The board takes the pointer again once it has come in: the last word of a level turned it off.
    return motion.Then().Add(SwitchCanvas(*view.GetCanvas(), true, true));
  };
  game.viewInWithoutLevelBannerPlayableData = view.Clip(intro(0s));
  // At(0s) goes back to the start, so the banner plays alongside the intro. It fades from 0.5s to
  // 0.7s and the board comes in from 0.6s, so the two cross for 0.1s.
  game.viewInPlayableData = view.Clip(intro(0.6s)
                                          .At(0s)
                                          .Activate(banner)
                                          .PopIn(banner)
                                          .At(0.5s)
                                          .Fade(banner, 1, 0, 0.2s)
                                          .At(0.7s)
                                          .Deactivate(banner));
  // The area is deactivated only after the closing motion, and the intro activates it again at its
  // start.
  game.viewOutPlayableData = view.Clip(view.OutMotion().Then().Deactivate(area));
}

// Each popup gets its own child of the root, so deactivating the view's area does not take the
// popups with it.
Ref<ExplanationPopup> AddPopup(Kit& kit, const char* name, Ref<ExplanationPopup> (*build)(Kit&)) {
  Kit popup = kit.For(kit.Root().AddChild(name));
  return build(popup);
}

}  // namespace

GameViewExposer BuildGameView(Kit& kit) {
  const ViewFrame view = kit.For(kit.Root().AddChild("View")).View();
  const Box area = view.Area();
  GameViewExposer game;
  game.canvas = view.GetCanvas()->SetSortingOrder(SortingOrder);
  // The slots are given the canvas's own camera.
  game.slots.overlayCamera = game.canvas->WorldCamera();

  AddBoard(area, game);
  AddButtons(area, game);
  const Box messages = AddMessages(area, game);
  SceneObject& rack = AddRack(area, messages, game);
  // The messages were made before the rack, which needs them, so they have to be moved in front of
  // it afterwards.
  messages.Object().BringToFront();
  game.wateringCanSpawnRoot = area.Stack("cans").Cover();
  AddMotions(view, rack, game);

  game.hintShuffleExplanationPopup = AddPopup(kit, "HintShuffleExplanation", BuildHintShuffleExplanation);
  game.bountyWordExplanationPopup = AddPopup(kit, "BountyWordExplanation", BuildBountyWordExplanation);
  game.dailyPuzzleTutoStartedPopup = AddPopup(kit, "DailyPuzzleTutoStarted", BuildDailyPuzzleTutoStarted);
  game.dailyPuzzleTutoEndedPopup = AddPopup(kit, "DailyPuzzleTutoEnded", BuildDailyPuzzleTutoEnded);
  return game;
}

}  // namespace lorvane::game
