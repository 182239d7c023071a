// The popup queue of a scene, its dim, and the popups that any feature may use.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::navigation {

// The container must also answer for the Scene, CameraStackManager, SfxController, INavigationBlockedStream
// and INavigationBackStream.
void PopupsInstaller(Container& container);

// What the queues of every scene share.
void PopupsRootInstaller(Container& root);

}  // namespace lorvane::navigation
