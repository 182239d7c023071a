// Labels whose text quotes a value of the remote configuration.
#pragma once

#include <string>

#include "engine/text/localized_string.h"
#include "engine/ui/label.h"

namespace lorvane::inline foundation {
class IRemoteConfigStream;
}

namespace lorvane::contracts {
class ILevelDataLoadedStream;
}

namespace lorvane::presentation {

// Fills {0} with the key's text. The label stays off until a configuration has come.
class RemoteConfigLocalizedBehaviour final : public Component {
 public:
  RemoteConfigLocalizedBehaviour(Ref<Label> label, LocalizedString localizedString,
                                 std::string remoteConfigKey)
      : label_(std::move(label)),
        localizedString_(std::move(localizedString)),
        key_(std::move(remoteConfigKey)) {}

 private:
  void OnInjected() override;

  Inject<IRemoteConfigStream> remoteConfig_{*this};
  Ref<Label> label_;
  LocalizedString localizedString_;
  std::string key_;
};

// Tells after which world hints unlock: fills {WorldName} with the key's number, when the first level loads.
class HintLockedMessageBehaviour final : public Component {
 public:
  explicit HintLockedMessageBehaviour(Ref<Label> label,
                                      LocalizedString localizedString = Text("Level/HintLocked"),
                                      std::string remoteConfigKey = "unlock_letter_hint_when_finishing_world")
      : label_(std::move(label)),
        localizedString_(std::move(localizedString)),
        key_(std::move(remoteConfigKey)) {}

 private:
  void OnInjected() override;

  Inject<contracts::ILevelDataLoadedStream> levelLoaded_{*this};
  Inject<IRemoteConfigStream> remoteConfig_{*this};
  Ref<Label> label_;
  LocalizedString localizedString_;
  std::string key_;
};

}  // namespace lorvane::presentation
