/*
 * Builds a root container and a game scene on top of it, starts them, and drives navigation from
 * view to view. The constructor makes the bindings that every test shares; Start adds those of the
 * test, starts the services, sets the user and opens the scene, in that order. Subscriptions made
 * after that pass navigation's state on to the streams that depend on it and collect sounds for
 * the test. TearDown takes it all apart while the scene still exists.
 */
#include "support/navigation/navigation_test.h"

#include "contracts/navigation/active_view.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "contracts/relays.h"
#include "contracts/session/user_streams.h"
#include "engine/audio/sound_mixer.h"
#include "foundation/binding.h"
#include "navigation/popups/popups_installer.h"
#include "navigation/views/navigation_back_stream.h"
#include "navigation/views/views_installer.h"
#include "presentation/assets/vantor_addressable_installer.h"
#include "presentation/camera/camera_stack_manager.h"
#include "presentation/sound/sounds_installer.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::navigation {

NavigationTest::NavigationTest() {
  // KitTest has already bound a Random in this container; it is removed before the profile's
  // system installs its services here.
  Services.Unbind<Random>();
  Profile.System.Install(Services);
  Services.BindReference<IRemoteConfigStream>(RemoteConfig);
  BindStream<NativeBackStream, INativeBackStream>(Services);
  contracts::RootRelaysInstaller(Services);
  PopupsRootInstaller(Services);
  presentation::MusicInstaller(Services);
  presentation::SfxListInstaller(Services);
  presentation::ThemeInstaller(Services);

  scene_ = std::make_unique<Scene>("Game", Services);
  Container& container = scene_->Services();
  BindComponent(container, scene_->Root().Add<presentation::CameraStackManager>(BaseCamera()));
  container.BindReference(BaseCamera().Stack());
  contracts::GameSceneRelaysInstaller(container);
  presentation::VantorAddressableInstaller(container);
  presentation::SoundsInstaller(container);
  ViewsInstaller(container);
}

NavigationTest::~NavigationTest() = default;

void NavigationTest::TearDown() {
  // The handlers capture this and resolve from the scene, so tasks and subscriptions must end
  // before the scene goes.
  Tasks.End();
  subscriptions_.Dispose();
  scene_.reset();
  KitTest::TearDown();
}

void NavigationTest::Start() {
  Services.BindInstance(Profile.Shared());
  // Called here and not from the constructor, where a virtual call would not reach the override of
  // the derived test.
  Install(scene_->Services());
  // Bound last, so that a real home view is found first.
  BindBlankView(ViewEntityId::Home);
  Services.Start();
  Services.Resolve<contracts::UserChangedStream>().SetUser(Profile.Shared());
  scene_->Open(GetStage().Root());
  Watch();
}

void NavigationTest::StartAtHome() {
  Start();
  Get<INavigationBackStream>().Subscribe([this] { Navigation().TryToGoBack(); }).AddTo(subscriptions_);
  GoTo(ViewEntityId::Home);
}

void NavigationTest::BindBlankView(ViewEntityId id) { scene_->Services().Bind<BlankView, ViewEntity>(id); }

void NavigationTest::GoTo(ViewEntityId view) {
  // Comparing names makes a failure readable. ASSERT only leaves this function, so the test's own
  // body goes on after a failed move.
  ASSERT_EQ(NameOf(Navigation().GoTo(view)), NameOf(TransitionResult::Valid));
  ASSERT_TRUE(StepUntilAtRest()) << Navigation().Value().ToString();
}

bool NavigationTest::StepUntilAtRest() {
  return StepUntil([this] { return Navigation().Value().IsAtRest(); });
}

bool NavigationTest::IsBlocked() const { return Get<contracts::INavigationBlockedStream>().IsBlocked(); }

void NavigationTest::Watch() {
  Get<contracts::INavigationBlockedStream>()
      .Subscribe([this](bool blocked) { Get<INativeBackStream>().Enable(!blocked); })
      .AddTo(subscriptions_);
  // States without a view are skipped, since there is no current id to report.
  Navigation()
      .Where(&ViewState::HasValue)
      .Subscribe([this](const ViewState& state) {
        Get<contracts::INavigationActiveViewReport>().SetActiveView(state.CurrentId());
      })
      .AddTo(subscriptions_);
  // Looping sounds are left out, so music does not turn up among the effects.
  Get<SoundMixer>()
      .Started()
      .Where([](const StartedSound& sound) { return !sound.Loops; })
      .Subscribe([this](const StartedSound& sound) { sounds_.push_back(sound.Address); })
      .AddTo(subscriptions_);
}

}  // namespace lorvane::navigation
