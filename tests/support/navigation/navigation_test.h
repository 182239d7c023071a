// The base of tests of views and popups: a game scene with everything that navigation stands on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "navigation/views/i_navigation_manager.h"
#include "navigation/views/view_entity.h"
#include "support/data/test_profile.h"
#include "support/foundation/fake_remote_config.h"
#include "support/presentation/kit_test.h"

namespace lorvane::navigation {

// Shows nothing and reports every stage at once: somewhere to come from and to go to.
class BlankView final : public ViewEntity {
 public:
  explicit BlankView(ViewEntityId id) : ViewEntity(id) {}
};

//   class ShopTest : public NavigationTest {
//     void Install(Container& container) override { ShopInstaller(container); }
//   };
//   StartAtHome();
//   GoTo(ViewEntityId::Shop);
//
// Services is the root container, with the system's ports, the profile, the configuration, assets and music.
// The scene has the relays, the camera stack, templates, sound effects, the manager and the back stream.
class NavigationTest : public presentation::KitTest {
 public:
  NavigationTest();
  ~NavigationTest() override;
  void TearDown() override;

  // Starts the scene, whose Home is a blank view unless Install binds one. No view is entered yet.
  void Start();
  // Also enters Home, and lets the back stream go back.
  void StartAtHome();
  // For Install: stands in for a view that the test is not about.
  void BindBlankView(ViewEntityId id);

  Scene& GameScene() const { return *scene_; }
  template <class T>
  T& Get() const {
    return scene_->Services().Resolve<T>();
  }
  INavigationManager& Navigation() const { return Get<INavigationManager>(); }

  // Fails the test unless the move is accepted and comes to rest.
  void GoTo(ViewEntityId view);
  [[nodiscard]] bool StepUntilAtRest();
  ViewEntityId CurrentView() const { return Navigation().Value().CurrentId(); }
  // Ignored while input is blocked, as in the game.
  void PressBack() { Send(KeyStruck{Key::Escape}); }
  bool IsBlocked() const;
  // The addresses of the sound effects played since the last call.
  std::vector<std::string> TakeSounds() { return std::exchange(sounds_, {}); }

  TestProfile Profile;
  FakeRemoteConfigStream RemoteConfig;

 protected:
  virtual void Install(Container& /*scene*/) {}

 private:
  void Watch();

  std::unique_ptr<Scene> scene_;
  CompositeDisposable subscriptions_;
  std::vector<std::string> sounds_;
};

}  // namespace lorvane::navigation
