/*
 * Completes the component's five pointer streams when it is destroyed.
 */
#include "engine/input/pointer_events.h"

namespace lorvane::inline engine {

void PointerEvents::OnDestroy() {
  for (const auto* subject : {&down_, &up_, &click_, &enter_, &exit_}) subject->OnCompleted();
}

}  // namespace lorvane::inline engine
