/*
 * Loads views, sprites and counted references by address and checks what the caller gets on
 * success and on failure. The fixture binds the installers, a recording pause service and two
 * templates, then starts the services; the tests resolve the helpers from there. A view load
 * pauses navigation, instantiates the template, hands the object to the callback and resumes.
 * Errors that the loaders log are taken from the log, so a failure can be checked along with the
 * released pause.
 */
#include <gmock/gmock.h>

#include "contracts/navigation/navigation_blocked_stream.h"
#include "contracts/navigation/navigation_pause.h"
#include "engine/assets/assets_installer.h"
#include "engine/ui/image.h"
#include "presentation/assets/addressables_helper.h"
#include "presentation/assets/asset_reference_arc.h"
#include "presentation/assets/load_addressable_view_helper.h"
#include "presentation/assets/sprite_loader.h"
#include "presentation/assets/template.h"
#include "presentation/assets/vantor_addressable_installer.h"
#include "presentation/kit/kit.h"
#include "support/engine/recorder.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the reason of each pause until navigation is resumed. Resuming ignores the token and drops
// all reasons at once, so an empty list after a load means that the pause was released. The result
// tells whether there was anything to resume.
struct Pauses : contracts::INavigationPause {
  contracts::PauseToken Pause(std::string reason) override {
    Reasons.push_back(std::move(reason));
    return {1};
  }
  bool TryToResume(contracts::PauseToken) override { return !std::exchange(Reasons, {}).empty(); }

  std::vector<std::string> Reasons;
};

struct PanelExposer {
  Ref<SceneObject> Title;
};
// Derives from PanelExposer so that the object can be asked for its exposer by the base type as
// well as by its own.
struct ShopExposer : PanelExposer {
  int Price = 0;
};

ShopExposer BuildShop(Kit& kit) { return {{kit.Root().AddChild("title")}, 75}; }
// Throws while the view is being built, which gives the tests a known address whose load still
// fails.
void BuildBroken(Kit&) { throw std::runtime_error("boom"); }

class AddressablesTest : public StageTest {
 protected:
  AddressablesTest() {
    AssetsInstaller(Services);
    VantorAddressableInstaller(Services);
    Services.Bind<contracts::NavigationBlockedStream, contracts::INavigationBlockedStream>();
    // Bound under its own type too, so a test can read the reasons from the object that the loader
    // reaches through the interface.
    Services.Bind<Pauses, Pauses, contracts::INavigationPause>();
    BindTemplate(Services, "Shop/ShopView", BuildShop);
    BindTemplate(Services, "Broken", BuildBroken);
    Services.Start();
  }

  Observable<Unit> LoadView(LoadAddressableViewEvent request) {
    return Services.Resolve<ILoadAddressableViewHelper>().LoadAddressableViewAsync(std::move(request));
  }
  const std::vector<std::string>& PauseReasons() { return Services.Resolve<Pauses>().Reasons; }
  Assets& AllAssets() { return Services.Resolve<Assets>(); }
};

TEST_F(AddressablesTest, ATemplateArrivesUnderItsParentWithItsExposer) {
  EXPECT_THAT(TemplateAddresses(Services), ElementsAre("Shop/ShopView", "Broken"));
  SceneObject& parent = Root().AddChild("views").SetPosition({50, 0});
  const auto shop = Await(Services.Resolve<AddressablesHelper>()
                              .InstantiateAssetAsync("Shop/ShopView", {7, 8}, 0, parent)
                              .FirstAsync());
  // The position passed in is a world position: the parent's offset of 50 is not added to it.
  EXPECT_EQ(shop->WorldPosition(), Vec2(7, 8));
  EXPECT_EQ(shop->Get<ShopExposer>()->Price, 75);
  const Ref<PanelExposer> panel = shop->Get<PanelExposer>();
  // The object is named after the last part of its address, ShopView.
  EXPECT_EQ(panel->Title->Path(), "Test/views/ShopView/title");

  shop->Destroy();
  StepFrames();
  // The reference does not keep the exposer alive; it turns empty once the object is destroyed.
  EXPECT_FALSE(panel);
}

TEST_F(AddressablesTest, LoadingAViewHoldsNavigationUntilItIsHandedOver) {
  const Recorder blocked(Services.Resolve<contracts::INavigationBlockedStream>());
  Ref<SceneObject> view;
  const auto load =
      LoadView({"Shop/ShopView", Root(), [&](const Ref<SceneObject>& loaded) { view = loaded; }});
  // Three frames are not enough to finish the load, so the pause can be seen while it is held.
  StepFrames(3);
  EXPECT_THAT(PauseReasons(), ElementsAre("LoadAddressableViewAsync Shop/ShopView"));

  Await(load.FirstAsync());
  EXPECT_TRUE(view);
  EXPECT_THAT(PauseReasons(), IsEmpty());

  // With false as the last field the load adds nothing to the blocked stream, so its two values
  // both come from the first load. The callback may be left empty.
  Await(LoadView({"Shop/ShopView", Root(), {}, false}).FirstAsync());
  EXPECT_THAT(blocked.Values, ElementsAre(true, false));
}

TEST_F(AddressablesTest, NavigationIsReleasedHoweverALoadFails) {
  for (const std::string address : {"Lost", "Broken"}) {
    // The optional tells a callback that was never called from one called with an empty view; a
    // failed load must do the latter.
    std::optional<bool> arrived;
    Await(LoadView({address, Root(), [&](const Ref<SceneObject>& view) { arrived = bool(view); }})
              .FirstAsync());
    EXPECT_EQ(arrived, false);
    EXPECT_THAT(Log.TakeErrors(), Contains("No object loaded for address " + address));
    EXPECT_THAT(PauseReasons(), IsEmpty());
  }
  // An error thrown by the callback itself goes on to whoever awaits the load, but the pause is
  // released first.
  EXPECT_THROW(
      Await(LoadView({"Shop/ShopView", Root(), [] { throw std::runtime_error("boom"); }}).FirstAsync()),
      std::runtime_error);
  EXPECT_THAT(PauseReasons(), IsEmpty());
}

TEST_F(AddressablesTest, ASpriteLoaderServesLivingImagesInOrder) {
  const SpriteLoader coin(AllAssets(), "coins/coin");
  std::vector<std::string> served;
  const auto serve = [&](std::string name) -> Image& {
    Image& image = Root().AddChild(name).Add<Image>();
    // The name is captured by value because the parameter is gone by the time the sprite arrives.
    coin.SetSprite(image, [&served, name] { served.push_back(name); });
    return image;
  };
  Image& first = serve("first");
  // Destroyed while its request is still waiting; the loader has to skip it and keep the order of
  // the others.
  serve("gone").Object().DestroyNow();
  serve("second");
  StepFrames();
  // No frame runs before the check, so a sprite that is already loaded must be set within the
  // call.
  serve("late");
  EXPECT_THAT(served, ElementsAre("first", "second", "late"));
  EXPECT_TRUE(first.GetSprite());

  const SpriteLoader lost(AllAssets(), "lost");
  lost.SetSprite(first);
  StepFrames();
  // The image held the coin until now. A failed load clears it rather than leaving the old sprite.
  EXPECT_FALSE(first.GetSprite());
  EXPECT_THAT(Log.TakeErrors(), Contains("Failed to load sprite from address lost"));
}

TEST_F(AddressablesTest, ACountedReferenceIsFreedByItsLastUser) {
  AssetReferenceSpriteARCDictionary cache(AllAssets());
  EXPECT_FALSE(cache.Get("", "coins/coin"));
  const auto coin = cache.Get("id", "coins/coin");
  // The id alone is the key: the second address is ignored while the id is in the cache.
  EXPECT_EQ(cache.Get("id", "coins/pile"), coin);

  const Sprite shown = Await(coin->LoadAssetAsync());
  // The second load is served from the first and is done at once, but it counts as another user.
  EXPECT_TRUE(coin->LoadAssetAsync().IsDone());
  coin->ReleaseAsset();
  EXPECT_TRUE(coin->HasHandle());
  coin->ReleaseAsset();
  coin->ReleaseAsset();
  EXPECT_FALSE(coin->HasHandle());
  // Each release takes one off, even below zero: two loads less three releases is -1.
  EXPECT_EQ(coin->LoadCount(), -1);
  // A sprite that was handed out keeps its pixels after the handle is gone.
  EXPECT_TRUE(shown.Pixels());

  cache.Clear();
  // Clearing forgets the id, so the next request makes a new reference. The old one is still held
  // here, so the two cannot share an address.
  EXPECT_NE(cache.Get("id", "coins/pile"), coin);
}

}  // namespace
}  // namespace lorvane::presentation
