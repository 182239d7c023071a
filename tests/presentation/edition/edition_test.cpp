/*
 * Checks how pictures, buttons, timelines and whole object trees adapt to the edition being run,
 * which in these tests is Lorvane. The fixture binds the asset services, and most tests attach a
 * holder to an object and step frames so that its loading is done before anything is read. Failed
 * loads show up in the stage's log, which lets a test tell "nothing was loaded" from "loading
 * failed".
 */
#include <gmock/gmock.h>

#include "engine/assets/assets_installer.h"
#include "engine/assets/pictures.h"
#include "presentation/assets/addressables_helper.h"
#include "presentation/assets/template.h"
#include "presentation/edition/destroy_object_by_project.h"
#include "presentation/edition/referenced_button_holder.h"
#include "presentation/edition/referenced_loaders.h"
#include "presentation/edition/referenced_sprite_holder.h"
#include "presentation/graphics/filled_sliced_image.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

using enum Projects;

constexpr Color Red{1, 0, 0, 1};

class EditionTest : public StageTest {
 protected:
  EditionTest() {
    AssetsInstaller(Services);
    Services.Bind<AddressablesHelper>();
  }

  // Puts the holder on the same object as its image and steps frames before returning, so callers
  // see the settled state. With the default of None, no edition filters the holder out.
  Image& Holding(SpriteReference reference, Projects destroyIn = None) {
    Image& image = Root().AddChild("picture").Add<Image>();
    image.Object().Add<ReferencedSpriteHolder>(image, std::move(reference), destroyIn);
    StepFrames();
    return image;
  }
  Sprite Picture(std::string_view address) { return Services.Resolve<Pictures>().Get(address); }
};

// Name and colour are resolved by different rules. For Lorvane the second override has no name, so
// "shared" from the first stays, but its missing colour still replaces Red with nothing. Pimbel
// matches only the first override and gets Red, and DraventaFlat matches none and gets the
// defaults.
TEST(SpriteReference, ALaterOverridePassesOnTheNameButHidesTheColour) {
  const SpriteReference reference{
      .nameReference = "default",
      .colorOverride = Color::Black(),
      .nameReferenceOverrides = {{Pimbel | Lorvane, "shared", Red}, {Lorvane}, {Kestrine, "other"}}};
  EXPECT_EQ(reference.GetNameReferenceForProject(), "shared");
  EXPECT_EQ(reference.GetColorOverrideForProject(), std::nullopt);
  EXPECT_EQ(reference.GetColorOverrideForProject(Pimbel), Red);
  EXPECT_EQ(reference.GetNameReferenceForProject(DraventaFlat), "default");
  EXPECT_EQ(reference.GetColorOverrideForProject(DraventaFlat), Color::Black());
}

TEST_F(EditionTest, AHolderShowsItsEditionsPicture) {
  const Image& image = Holding({.nameReference = "coins/pile",
                                .nameReferenceOverrides = {{Lorvane, "coins/coin", Red}},
                                .setReferenceHeight = true});
  EXPECT_EQ(image.GetSprite(), Picture("coins/coin"));
  EXPECT_EQ(image.GetColor(), Red);
  // Only the height is taken from the picture; the width stays at the 100 the object had before.
  EXPECT_EQ(image.Object().Size(), Vec2(100, image.GetSprite().Size().y));
}

TEST_F(EditionTest, AHolderThatIsFilteredOutLoadsNothing) {
  // With cleanOnly the filtered holder goes without touching the image. The two cases below, a
  // disabling filter and a plain removal, switch the image off instead.
  EXPECT_TRUE(Holding({.nameReference = "lost", .cleanOnly = true}, Lorvane).IsEnabled());
  EXPECT_FALSE(Holding({.nameReference = "lost", .imageDisableProjectFilter = Lorvane}).IsEnabled());
  EXPECT_FALSE(Holding({.nameReference = "lost"}, Lorvane).IsEnabled());
  EXPECT_TRUE(Log.Errors().empty());
  // The control case: Pimbel is not the running edition, so this holder does load. Its error
  // proves that "lost" cannot be found, and so that the silence above means no load was tried.
  Holding({.nameReference = "lost"}, Pimbel);
  EXPECT_THAT(Log.TakeErrors(), testing::Contains("Cannot load lost"));
}

TEST_F(EditionTest, AProgressBarWearsItsEditionsPictureAndKeepsItsFill) {
  FilledSlicedImage& bar = Root().AddChild("bar").SetSize({300, 40}).Add<FilledSlicedImage>();
  // The fill is set before the holder arrives, so the final check shows that changing picture,
  // colour and width leaves it at 0.25. The height of 40 also stays, since only the width follows
  // the picture.
  bar.SetFillAmount(0.25f);
  bar.Object().Add<ReferencedFilledSlicedImageHolder>(
      bar, SpriteReference{.nameReference = "coins/pile",
                           .nameReferenceOverrides = {{Lorvane, "coins/coin", Red}},
                           .setReferenceWidth = true});
  StepFrames();
  EXPECT_EQ(bar.GetSprite(), Picture("coins/coin"));
  EXPECT_EQ(bar.GetColor(), Red);
  EXPECT_EQ(bar.Object().Size(), Vec2(bar.GetSprite().Size().x, 40));
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);
}

TEST_F(EditionTest, AButtonWearsThePictureOfItsState) {
  SceneObject& object = Root().AddChild("button");
  Image& face = object.Add<Image>(Picture("icons/play"));
  Button& button = object.Add<Button>();
  object.Add<ReferencedButtonHolder>(
      button, face,
      ButtonReference{
          .nameReferences = {.PressedNameReference = "icons/up"},
          .nameReferenceOverrides = {{Lorvane, {"icons/star", "", "icons/check", "icons/lock"}}}});
  StepFrames();
  // One load is expected to fail here. Taking the error out of the log confirms that it is the
  // only one.
  EXPECT_THAT(Log.TakeErrors(), testing::ElementsAre("Cannot load "));
  button.SetInteractable(false);
  EXPECT_EQ(face.GetSprite(), Picture("icons/lock"));
  button.SetInteractable(true);
  // Becoming interactable again brings back the picture the image was created with, not one of the
  // override's names.
  EXPECT_EQ(face.GetSprite(), Picture("icons/play"));
}

TEST_F(EditionTest, ATemplateLosesTheObjectsOfOtherEditionsAndLoadsItsOwnParts) {
  BindTemplate(Services, "Part", [](Kit&) {});
  Services.Resolve<Assets>().Add<Timeline>(
      "Turn", std::make_shared<Timeline>(Timeline().Rotate(Target::Self(), 0, 90, 1s)));
  // The tree is put together outside the stage and joins it only once complete, as an instantiated
  // template would, so removal and loading happen after SetParent.
  const Ref<SceneObject> root = SceneObject::Create("root");
  root->AddChild("foreign").Add<DestroyObjectByProject>(Lorvane | Pimbel);
  SceneObject& own = root->AddChild("own");
  own.Add<DestroyObjectByProject>(Pimbel);
  own.Add<PrefabLoader>("Part");
  TimelinePlayer& player = own.Add<TimelinePlayer>();
  own.Add<ReferencedTimelineHolder>(player, "Turn");

  root->SetParent(Root());
  StepFrames();
  // This has to be an assertion that stops the test: the lines below use the reference to "own",
  // which must not be touched if the wrong child was removed.
  ASSERT_EQ(root->Children().size(), 1u);
  EXPECT_EQ(own.Children().at(0)->Name(), "Part");
  // One second is the full length of the turn, so the rotation must have reached its end value of
  // 90.
  player.Evaluate(1s);
  EXPECT_EQ(own.Rotation(), 90);
}

TEST(PreventDestruction, KeepsOnlyTheListedKindsInTheListedEditions) {
  const auto kinds = PreventionTypeFlags::ParticleSystem | PreventionTypeFlags::ShineEffect;
  // The name starts with a small letter on purpose, as matching must not depend on that letter's
  // case. The kind and the edition must both match, as the next two lines show.
  EXPECT_TRUE(PreventDestruction(kinds, Lorvane).DoesPreventDestructionOf("shineEffect"));
  EXPECT_FALSE(PreventDestruction(kinds, Lorvane).DoesPreventDestructionOf("MusicFadeBehaviour"));
  EXPECT_FALSE(PreventDestruction(kinds, Pimbel).DoesPreventDestructionOf("ShineEffect"));
}

}  // namespace
}  // namespace lorvane::presentation
