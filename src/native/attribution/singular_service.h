// Tells the attribution service of milestones. Only the names in config/attribution.json are sent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/abstract_controller.h"

namespace lorvane::native {

class CoreServices;

class ISingularService {
 public:
  virtual ~ISingularService() = default;
  virtual bool ShouldTrackCpaEvent(std::string_view name) const = 0;
  virtual void TrackGameReady() = 0;
};

// Nothing remembers what has been sent: the service itself knows a milestone that it has seen.
class SingularController final : public AbstractController<SingularController>, public ISingularService {
 public:
  explicit SingularController(std::vector<std::string> validEventNames)
      : validEventNames_(std::move(validEventNames)) {}

  bool ShouldTrackCpaEvent(std::string_view name) const override;
  void TrackGameReady() override { TrackEvent("GameReady"); }

 private:
  void InitializeController() override { TrackEvent("FirstLoad"); }
  void TrackEvent(const std::string& name);

  std::vector<std::string> validEventNames_;
  Inject<CoreServices> core_{*this};
};

void SingularInstaller(Container& container);

}  // namespace lorvane::native
