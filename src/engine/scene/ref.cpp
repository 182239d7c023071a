/*
 * Throws the error that Ref raises when an empty handle is dereferenced.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace lorvane::inline engine {

void ThrowEmptyHandle() { throw std::logic_error("An empty scene handle was used"); }

}  // namespace lorvane::inline engine
