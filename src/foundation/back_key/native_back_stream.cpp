/*
 * Checks Escape at every frame and reads enabled_ anew each time, so Enable needs no new
 * subscription.
 */
#include "foundation/back_key/native_back_stream.h"

#include "engine/input/input.h"

namespace lorvane::inline foundation {

NativeBackStream::NativeBackStream() {
  SetObservable(EveryUpdate().Where([this] { return enabled_ && input_->WasPressedThisFrame(Key::Escape); }));
}

}  // namespace lorvane::inline foundation
