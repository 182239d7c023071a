// Binds the reminders: their channel, their scheduler and the popup that asks to allow them.
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::engagement {

void NotificationInstaller(Container& container);

}  // namespace lorvane::engagement
