/*
 * Filters milestones by a configured list of names before they reach the core services.
 */
#include "native/attribution/singular_service.h"

#include <algorithm>

#include "engine/core/packaged.h"
#include "foundation/binding.h"
#include "native/bridge/core_services.h"

namespace lorvane::native {

bool SingularController::ShouldTrackCpaEvent(std::string_view name) const {
  // The match is exact, including case and padding.
  return std::ranges::find(validEventNames_, name) != validEventNames_.end();
}

void SingularController::TrackEvent(const std::string& name) {
  if (ShouldTrackCpaEvent(name)) core_->SendCpaEvent(name);
}

// The list is read once, when the controller is bound, so later changes to the configuration do
// not reach it.
void SingularInstaller(Container& container) {
  BindController<SingularController, ISingularService>(
      container, LoadConfig("attribution")["ValidEventNames"].List<std::string>());
}

}  // namespace lorvane::native
