/*
 * Checks that an image slot ends up with the picture it was given last and holds one load count
 * for it, also when a load is overtaken, cleared or cut short by destroying the slot.
 */
#include "screens/shared/avatar_loader_delegate.h"

#include <gmock/gmock.h>

#include "support/presentation/kit_test.h"

namespace lorvane::screens {
namespace {

using presentation::AssetReferenceSpriteARC;

class AvatarLoaderDelegateTest : public presentation::KitTest {
 protected:
  AvatarLoaderDelegateTest()
      : image_(Root().AddChild("slot").Add<Image>()),
        picture_(image_->Object().Add<AvatarLoaderDelegate>(image_)) {}

  std::shared_ptr<AssetReferenceSpriteARC> Holder(std::string address) {
    return std::make_shared<AssetReferenceSpriteARC>(Services.Resolve<Assets>(), std::move(address));
  }
  // Releasing straight after the load leaves the count as it was, so the later check for zero
  // still holds.
  Sprite Loaded(AssetReferenceSpriteARC& holder) {
    const Sprite sprite = Await(holder.LoadAssetAsync());
    holder.ReleaseAsset();
    return sprite;
  }

  Ref<Image> image_;
  AvatarLoaderDelegate& picture_;
};

// A slot is handed a new picture while the last one is still loading, as a chest's next reward does.
TEST_F(AvatarLoaderDelegateTest, ASupersededLoadNeitherReleasesNorPaintsOverTheNewerPicture) {
  const auto older = Holder("items/cup");
  const auto newer = Holder("items/bell");
  picture_.SetProfilePicture(older);
  // No frame has run since the first call, so the older load is still under way when it is
  // replaced.
  picture_.SetProfilePicture(newer);
  StepFrames(5);
  EXPECT_EQ(older->LoadCount(), 0);
  EXPECT_EQ(newer->LoadCount(), 1);
  EXPECT_TRUE(newer->HasHandle());
  EXPECT_EQ(image_->GetSprite(), Loaded(*newer));
  EXPECT_TRUE(image_->IsEnabled());

  picture_.SetProfilePicture(nullptr);
  EXPECT_EQ(newer->LoadCount(), 0);
  EXPECT_FALSE(image_->GetSprite());

  picture_.SetProfilePicture(older);
  StepFrames(5);
  // The delegate goes with its object, in the middle of a load or after it, and has to give its
  // count back.
  image_->Object().DestroyNow();
  EXPECT_EQ(older->LoadCount(), 0);
}

}  // namespace
}  // namespace lorvane::screens
