/*
 * Exercises the step that turns objects shared by several editions into those of one edition. The
 * tests build holders, asset maps and installer lists by hand, run the switch themselves, and then
 * read the outcome from the objects or from the service container. A switch depends on what
 * earlier calls left behind, so the order of calls inside a test is part of what it checks.
 */
#include <gmock/gmock.h>

#include "engine/scene/canvas.h"
#include "presentation/decor/popup_decoration.h"
#include "presentation/edition/destroy_object_by_project.h"
#include "presentation/edition/inherited_project_context.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

using EditionPreparationTest = StageTest;

struct Banner final : Component, IAssetContainer {
  // Ties the name "picture" to the member, so a value written under that name ends up in Picture.
  // Other names have no entry, which the last test relies on to provoke its exception.
  FieldTable<std::string> AssetFields() override { return {{"picture", Picture}}; }
  std::string Picture;
};

TEST_F(EditionPreparationTest, AHolderGetsTheFirstActiveVariantThatTheEditionKeeps) {
  const Ref<SceneObject> popup = SceneObject::Create("popup");
  auto& holder = popup->Add<PopupDecorationContainerBehaviour>();
  const auto addVariant = [&](Projects removedIn) -> Ref<PopupDecorationBehaviour> {
    SceneObject& variant = popup->AddChild("variant");
    variant.Add<DestroyObjectByProject>(removedIn);
    return variant.Add<PopupDecorationBehaviour>();
  };
  // This variant is removed in no edition and comes first, so it would win each time if inactive
  // objects were not passed over.
  addVariant(Projects::None)->Object().SetActive(false);
  const auto first = addVariant(Projects::Lorvane | Projects::Pimbel);
  const auto second = addVariant(Projects::Pimbel);

  // Kestrine keeps both active variants and takes the earlier one, while Lorvane removes the
  // first. Pimbel removes both, and the holder is still expected to give the second, as it did
  // after the Lorvane switch.
  const std::pair<Projects, Ref<PopupDecorationBehaviour>> editions[] = {
      {Projects::Kestrine, first}, {Projects::Lorvane, second}, {Projects::Pimbel, second}};
  for (const auto& [edition, expected] : editions) {
    holder.SwitchSerializedFields(edition);
    EXPECT_TRUE(holder.PopupDecoration == expected) << static_cast<int>(edition);
  }
}

TEST_F(EditionPreparationTest, ADecorationFollowsItsPopupsDepthAndTheScreensShape) {
  SceneObject& ornament = Root().AddChild("ornament");
  const Canvas& canvas = ornament.Add<Canvas>(5);
  ornament.Add<MaskInteractionParameters>();
  auto& holder = Root().Add<PopupDecorationContainerBehaviour>(
      ornament.Add<PopupDecorationBehaviour>(),
      PopupDecorationSettings{.ratioScaleMapping = KeyframeCurve::Constant(2),
                              .maskInteraction = MaskInteraction::None});
  EXPECT_EQ(ornament.Scale(), Vec2(2));
  holder.SetDepth(3100);
  // Repeating the depth must not add it again: the canvas's own order of 5 gives 3100 + 5 = 3105
  // both times.
  holder.SetDepth(3100);
  EXPECT_EQ(canvas.SortingOrder(), 3105);
}

TEST_F(EditionPreparationTest, AssetsGoIntoTheFieldsThatTheMapsName) {
  const ThematizedPrefabsDefinition definition{{{.assetLorvane = "first"}, {.assetLorvane = "second"}}};
  auto& banner = Root().Add<Banner>();
  const auto mapOf = [&](std::string field, std::size_t index) -> Ref<ThematizedAssetMap> {
    return Root().AddChild("map").Add<ThematizedAssetMap>(banner, field, index);
  };
  const std::vector maps{mapOf("picture", 1), mapOf("picture", 0)};
  // The destroyed map comes last and points at index 0, so if it were not skipped it would
  // overwrite "second" with "first".
  maps.back()->Object().DestroyNow();
  SwitchThematizedAssets(definition, maps);
  EXPECT_EQ(banner.Picture, "second");
  EXPECT_THROW(SwitchThematizedAssets(definition, std::vector{mapOf("other", 0)}), std::out_of_range);
}

TEST_F(EditionPreparationTest, TheChosenInstallersSurviveTheCleaning) {
  InheritedProjectContext context;
  context.Lorvane = {[](Container& container) { container.BindValue(1); }};
  context.Kestrine = {[](Container& container) { container.BindValue(2); }};
  // A combination of editions names no single list, so it is refused, and the lists must come
  // through the failed call intact for the switches below.
  EXPECT_THROW(context.SwitchProjectInstallers(Projects::Lorvane | Projects::Kestrine, true),
               std::out_of_range);
  // Switching without cleaning has to leave Kestrine's list in place, because the next call
  // chooses from it. That call then empties both lists, yet the chosen installer still runs and
  // binds 2.
  context.SwitchProjectInstallers(Projects::Lorvane, false);
  context.SwitchProjectInstallers(Projects::Kestrine, true);
  context.Install(Services);
  EXPECT_EQ(Services.Resolve<int>(), 2);
  EXPECT_TRUE(context.Lorvane.empty() && context.Kestrine.empty());
}

}  // namespace
}  // namespace lorvane::presentation
