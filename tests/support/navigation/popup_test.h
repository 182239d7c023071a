// The base of tests of popups: the game's queue in a scene, and a finger. See docs/popups.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "navigation/popups/popup_flow_exposer.h"
#include "navigation/popups/queue/popup_flow.h"
#include "support/navigation/navigation_test.h"

namespace lorvane::navigation {

// Of several with that name, one that shows is preferred.
Ref<SceneObject> FindBelow(const SceneObject& parent, std::string_view name);

// Bind your kinds in Install, then call Start or StartAtHome.
class PopupTest : public NavigationTest {
 public:
  PopupTest();

  IPopupFlowManager& Queue() const { return Get<IPopupFlowManager>(); }
  // The names of those on screen, the top one last.
  std::vector<std::string_view> Popups() const;

  // Steps until the popups have stopped coming and going, and input is not blocked.
  void Settle();
  // These two settle before and after. `name` is that of an object in the top popup, such as a button.
  void Choose(std::string_view name);
  void Dismiss();

  // All three look in the top popup, and throw if they find nothing.
  Ref<SceneObject> Find(std::string_view name) const;
  std::string TextOf(std::string_view name) const;
  template <class Exposer = PopupFlowExposer>
  Exposer& Top() const {
    return *TopRoot().Get<Exposer>();
  }

 private:
  SceneObject& TopRoot() const;
};

}  // namespace lorvane::navigation
