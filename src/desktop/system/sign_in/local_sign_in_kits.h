// The desktop's sign-in providers: each vouches for the local account named by the setting "sign_in_account".
#pragma once

namespace lorvane::inline engine {
class Container;
}

namespace lorvane::desktop {

void LocalSignInKitsInstaller(Container& container);

}  // namespace lorvane::desktop
