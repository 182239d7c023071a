/*
 * Checks popups, views and buttons made with the kit as a player meets them: on screens of several
 * shapes, under a pointer, and in captured pixels. Show runs a builder and hands back the pieces
 * it returns, which the tests then tap, resize or animate. Time moves only when a test advances or
 * awaits it, so motions are given time to finish before positions and colours are compared.
 */
#include "engine/scene/canvas_group.h"
#include "presentation/animation/playable_asset_data.h"
#include "support/engine/recorder.h"
#include "support/presentation/kit_test.h"

namespace lorvane::presentation {
namespace {

using TheKit = KitTest;

constexpr std::string_view LongText =
    "Du warst eine ganze Weile fort. Schön, dass du wieder da bist! Hier ist ein kleines Geschenk für dich.";

struct Message {
  PopupFrame Frame;
  Ref<Label> Body;
  Ref<Button> Collect, Close;
};

// Builds a popup with a long title, picture, paragraph and button, and returns the pieces that
// tests need to reach later. It is a plain function so that Show can run it in more than one test.
Message BuildMessage(Kit& kit) {
  auto popup = kit.Popup("title");
  popup.Title().Showing("Willkommen zurück, Wortkünstler");
  popup.Body().Picture("coins/pile").Glow();
  auto body = popup.Body().Paragraph("body").Showing(LongText);
  auto collect = popup.Body().Button("collect", Tone::Video).WithIcon("icons/video");
  collect.Caption().Showing("Video ansehen und verdoppeln");
  return {popup, body, collect, popup.CloseButton()};
}

// The overlap equals the inner rectangle only if no part of it sticks out.
bool Encloses(Rect outer, Rect inner) { return outer.Intersection(inner) == inner; }

TEST_F(TheKit, APopupKeepsItsTextAndButtonsOnScreenHoweverMuchItSays) {
  const Message message = Show(BuildMessage);
  const SceneObject& card = message.Frame.Body().Object();
  EXPECT_EQ(card.Scale().x, 1);

  for (const Vec2i pixels : {Vec2i{540, 960}, Vec2i{400, 1000}, Vec2i{1280, 720}}) {
    GetStage().GetScreen().Resize(pixels);
    // The text is never reset, so each screen is harder than the last: four more copies every
    // time, thirteen in all by the landscape one. That is why the card, at full scale to begin
    // with, must have shrunk by the end.
    for (int more = 0; more < 4; ++more)
      message.Body->SetText(message.Body->Text() + " " + std::string(LongText));
    EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());
    for (const auto& button : {message.Collect, message.Close}) {
      EXPECT_TRUE(Encloses(GetStage().GetScreen().WorldRect(), button->Object().WorldRect()));
      // A new recorder for each tap means that the count of 1 belongs to this button on this
      // screen, and that nothing lies over it.
      const Recorder clicks(button->OnClickAsObservable());
      Tap(button->Object());
      EXPECT_EQ(clicks.Count(), 1);
    }
  }
  EXPECT_LT(card.Scale().x, 1);
}

TEST_F(TheKit, APopupShieldsWhatIsBehindItAndItsMotionsEnd) {
  const auto behind =
      Show([](Kit& kit) { return kit.View().Area().RoundButton("menu", "icons/menu").Pin(anchor::TopLeft); });
  const Recorder clicks(behind->OnClickAsObservable());
  // This tap must count while nothing covers the button; otherwise the unchanged count of 1
  // further down would prove nothing about the popup.
  Tap(behind);
  const PopupFrame popup = Show(BuildMessage).Frame;

  Await(popup.ViewIn().PlayThenWhilePlayingAsync(), 1s);
  EXPECT_EQ(popup.Root().Scale(), Vec2(1));
  Tap(behind);
  EXPECT_EQ(clicks.Count(), 1);
  Await(popup.ViewOut().PlayThenWhilePlayingAsync(), 1s);
  EXPECT_EQ(popup.Screen().Group()->Alpha(), 0);
}

TEST_F(TheKit, AViewStaysACentredColumnInsideTheSafeArea) {
  const ViewFrame view = Show([](Kit& kit) { return kit.View(); });
  Await(view.ViewIn().PlayThenWhilePlayingAsync(), 1s);

  GetStage().GetScreen().Resize({1080, 2400}, {.Top = 120, .Bottom = 80});
  // The screen spans -1200 to 1200 in world units, and the insets move the edges inwards: -1200 +
  // 80 = -1120 and 1200 - 120 = 1080.
  EXPECT_NEAR(view.Area().Object().WorldRect().Min.y, -1120, 0.01);
  EXPECT_NEAR(view.Area().Object().WorldRect().Max.y, 1080, 0.01);
  GetStage().GetScreen().Resize({1920, 960});
  EXPECT_EQ(view.Area().Object().WorldRect(), Rect::Around({0, 0}, Screen::ReferenceSize));
}

TEST_F(TheKit, AButtonComesBackUpHoweverThePressEnds) {
  const ButtonPiece button = Show([](Kit& kit) {
    const Box content = kit.View().Body().ScrollList().Content();
    const ButtonPiece first = content.Button("go", Tone::Confirm);
    // Makes the content far taller than the list, so that there is something to scroll and a
    // pointer moving during a press can turn into a drag.
    content.Stack().Height(5000);
    return first;
  });
  // Measures how far the caption sits below the button's own centre. Being relative, the value
  // does not change when the list scrolls the whole button. The wait lets the press motion settle,
  // and the layout update makes the positions current.
  const auto depth = [&] {
    Advance(0.2s);
    GetStage().UpdateLayout();
    return button.Object().WorldCenter().y - button.Caption().Object().WorldCenter().y;
  };
  const float rest = depth();
  const std::function<void()> endings[] = {
      [&] { Release(); },
      [&] { button.Object().SetActive(false).SetActive(true); },
      [&] { button.Disabled()->SetInteractable(true); },
      [&] { MoveTo(button.Object().WorldCenter() + Vec2{0, 30}); },
  };
  for (const auto& end : endings) {
    Press(button.Object().WorldCenter());
    EXPECT_NEAR(depth(), rest + look::PressDepth, 0.01);
    end();
    EXPECT_NEAR(depth(), rest, 0.01);
    // Most of the endings leave the pointer down, and it must be up before the next press.
    Release();
  }
}

TEST_F(TheKit, ADisabledButtonStaysGreyUnderThePointerAndAfterHiding) {
  const ButtonPiece button =
      Show([](Kit& kit) { return kit.Column().Width(800).Button("go", Tone::Confirm).Disabled(); });
  const auto face = [&] {
    Advance(0.2s);
    return PixelAt(Capture(), {0, -30});
  };
  // Entering, leaving, hiding and showing are all moments at which a button may recolour its face,
  // so they are run through before the pixel is read.
  MoveTo({0, 0});
  MoveTo({0, 500});
  button.Object().SetActive(false).SetActive(true);
  EXPECT_EQ(face(), Pixel::From(look::Disabled));
  // Enabling it afterwards shows that the grey came from the state and was not simply left on the
  // face.
  button->SetInteractable(true);
  EXPECT_EQ(face(), Pixel::From(look::Confirm));
}

}  // namespace
}  // namespace lorvane::presentation
