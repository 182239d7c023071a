// The two streams from which all use of the cloud starts. Both replay their latest value.
#pragma once

#include <optional>

#include "foundation/streams/stream.h"
#include "platform/cloud/cloud_suite.h"
#include "platform/cloud/cloud_user.h"

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::inline foundation {

// The application, once the cloud's dependencies are known to be there. Fails when they are not, and
// nothing tries again before the next launch.
class ICloudAppStream : public IStream<platform::CloudApp> {};

// Who is signed in, as soon as the application is ready and at every change. Fails when the application
// stream does: whoever must go on without the cloud takes that as being signed out.
class ICloudAuthUserStream : public IStream<std::optional<platform::CloudUser>> {};

void CloudStreamsInstaller(Container& container);

}  // namespace lorvane::inline foundation
