// Turns levels reached and videos watched into attribution milestones, and counts the videos.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/abstract_controller.h"

namespace lorvane::data {
class UserData;
}

namespace lorvane::native {

class CoreServices;
class IAdRewardedCompletedStream;
class ISingularService;

class MMPController final : public AbstractController<MMPController> {
 private:
  void InitializeController() override;
  void Offer(std::string_view kind, std::int64_t count);

  Inject<ISingularService> mmpService_{*this};
  Inject<CoreServices> core_{*this};
  Inject<IAdRewardedCompletedStream> videosCompleted_{*this};
  Inject<data::UserData> userData_{*this};
};

}  // namespace lorvane::native
