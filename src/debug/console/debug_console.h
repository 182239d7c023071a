// The testers' console: the log, the profile and the debug options, behind a hidden gesture and a code.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/abstract_controller.h"
#include "presentation/kit/kit.h"

namespace lorvane::inline engine {
class Input;
class Scene;
}  // namespace lorvane::inline engine
namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::data {
class UserData;
}
namespace lorvane::hud {
struct HomeViewExposer;
}

namespace lorvane::debug {

class DebugOptionsController;

// It lies over everything, outside the popup queue, so that its options can move views and open popups. With
// no "debug_console_code" among the settings, it never opens.
class DebugConsole final : public AbstractController<> {
 private:
  void InitializeController() override;
  void FollowLog();
  void AskForCode();
  void ShowPanel();
  void ShowPage(int page);
  presentation::PopupFrame Open(const char* title);
  void Close();

  Inject<DebugOptionsController> options_{*this};
  Inject<hud::HomeViewExposer> home_{*this};
  Inject<Settings> settings_{*this};
  Inject<Scene> scene_{*this};
  Inject<Input> input_{*this};
  Inject<data::UserData> userData_{*this};

  int presses_ = 0;
  std::mutex logMutex_;
  std::deque<std::string> log_;

  Ref<SceneObject> root_;
  CompositeDisposable whileOpen_;
  Subscription keys_;

  // Page 0 is the log, and each category has one after it.
  int page_ = 0;
  Ref<Label> pageTitle_;
  std::optional<presentation::Box> pages_;
  Ref<SceneObject> pageContent_;
  CompositeDisposable whileOnPage_;
};

}  // namespace lorvane::debug
