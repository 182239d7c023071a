// The browser, the mail application and the clipboard of the desktop that the window is on.
#pragma once

#include "desktop/system/device/local_device.h"

namespace lorvane::desktop {

DesktopHandlers WindowHandlers();

}  // namespace lorvane::desktop
