// Lets the player recommend the game, with its links in both app stores.
#pragma once

#include "foundation/abstract_controller.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::inline engine {
class Localization;
}
namespace lorvane::inline foundation {
class Settings;
}
namespace lorvane::platform {
class IDevice;
}
namespace lorvane::hud {
class CommonInjectables;
}

namespace lorvane::engagement {

// Both the trigger and the stream of share requests, so whoever asks for a share needs no
// reference to the controller.
class INativeShareStream : public IStream<Unit> {
 public:
  virtual void Share() = 0;
};

class NativeShareController final : public AbstractController<> {
 public:
  // Shares directly, without the click sound that a request through the stream plays first.
  void OpenNativeShare();

 private:
  // Subscribes to the stream; requests made before this has run do not reach OpenNativeShare
  // through this controller.
  void InitializeController() override;

  Inject<INativeShareStream> nativeShareStream_{*this};
  Inject<hud::CommonInjectables> common_{*this};
  Inject<platform::IDevice> device_{*this};
  Inject<Localization> localization_{*this};
  Inject<Settings> settings_{*this};
};

void NativeShareInstaller(Container& container);

}  // namespace lorvane::engagement
