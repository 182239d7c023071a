#include "support/hud/hud_test.h"

#include <algorithm>
#include <stdexcept>

#include "data/puzzle/level_design_data.h"
#include "desktop/system/device/local_device.h"
#include "engine/ui/label.h"
#include "hud/hud_installer.h"

namespace lorvane::hud {

using contracts::CurrencyUpdate;
using contracts::RewardedRequestData;

// Bound in the game scene's own container, so that its streams are injected from there. It holds
// the test by reference, so the test has to outlive it.
class HudTest::Witness final : public AbstractController<> {
 public:
  explicit Witness(HudTest* test) : test_(*test) {}

 private:
  void InitializeController() override {
    // Updates with the reason Loading are left out, so Transactions does not start with the
    // balance being loaded.
    updates_->Where([](const CurrencyUpdate& update) { return update.Reason != UpdateReason::Loading; })
        .Subscribe([this](const CurrencyUpdate& update) { test_.Transactions.push_back(update); })
        .AddTo(Disposable);
    videos_->Subscribe([this](const RewardedRequestData& request) { test_.VideoRequests.push_back(request); })
        .AddTo(Disposable);
  }

  HudTest& test_;
  Inject<contracts::ICurrencyUpdateStream> updates_{*this};
  Inject<contracts::IRewardedVideoRequestedStream> videos_{*this};
};

HudTest::HudTest() {
  desktop::LocalDeviceInstaller(Services);
  Services.BindReference<contracts::IAdService>(Ads);
  Services.BindReference<contracts::ILeaderboardStatus>(Tournament);
  Services.BindReference<contracts::ILevelDataLoadedStream>(LevelLoaded);
  Services.BindReference<contracts::IFoundWordStream>(FoundWords);
  Services.BindReference<contracts::IToGameStream>(ToGame);
  Services.BindValue(data::LevelDesignData{1012, 100});

  HudInstaller(GameScene().Services());
  GameScene().Services().Bind<Witness>(this);
}

// Goes down one name at a time, each looked for below the object found before. An empty path gives
// the scene's root, and a name that is not found ends the walk with null.
Ref<SceneObject> HudTest::TryAt(std::string_view path) const {
  Ref<SceneObject> object = GameScene().Root();
  while (object && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    object = navigation::FindBelow(*object, name);
    // Drops the name and its slash: "A/B" becomes "B". The last name has no slash, and min keeps
    // the count within the path.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
  }
  return object;
}

Ref<SceneObject> HudTest::At(std::string_view path) const {
  if (Ref<SceneObject> object = TryAt(path)) return object;
  throw std::runtime_error(fmt::format("The scene has no \"{}\"", path));
}

// False both for an object that is missing and for one that is inactive, so a misspelled path also
// reads as not shown.
bool HudTest::Shows(std::string_view path) const {
  const Ref<SceneObject> object = TryAt(path);
  return object && object->IsActiveInHierarchy();
}

std::string HudTest::TextAt(std::string_view path) const { return At(path)->GetInChildren<Label>()->Text(); }

void HudTest::TapOn(std::string_view path) { Tap(At(path)); }

// Answers the latest request and leaves it in the list, so a second call answers the same one
// again. A failed assertion leaves only this function; the test itself goes on.
void HudTest::FinishVideo(bool completed) {
  ASSERT_FALSE(VideoRequests.empty()) << "No video was asked for";
  Get<contracts::IRewardedProcessCompletedStream>().RewardedProcessCompleted(
      {VideoRequests.back(), completed});
}

}  // namespace lorvane::hud
