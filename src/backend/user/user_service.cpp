/*
 * Gives the game the player's id, name and picture, and turns exceptions into failed results. Each
 * operation waits for the login before it takes ids from the authentication service. Name and
 * picture are read through ReadProfile; both changes go through ChangeProfile, which sends the
 * value, checks the returned flags and then reads the profile again for the cache. The installer
 * at the end binds this service together with the ones it is built on.
 */
#include "backend/user/user_service.h"

#include "backend/service/make_from.h"
#include "backend/user/authentication_network_service.h"
#include "backend/user/init_network_service.h"
#include "backend/user/last_login.h"
#include "backend/user/login_service.h"
#include "backend/user/user_delegate_manager.h"
#include "backend/user/user_network_service.h"
#include "backend/user/user_package.h"
#include "engine/core/log.h"
#include "foundation/binding.h"

namespace lorvane::backend {

namespace {

// The coroutines reach their services through this object, so it must outlive the tasks it has
// returned.
class UserService final : public IUserService, public Injectable {
 public:
  // The try block is the whole coroutine body, so a failed login is caught as well. CaughtFailure
  // takes no argument: it has to be called inside the handler, while the exception is still the
  // current one.
  Task<TextResult> GetUserIdAsync(CancellationToken token) override try {
    co_await login_->LoginIfNeededAsync(token);
    co_return Success(authentication_->GetUserId());
  } catch (...) {
    co_return CaughtFailure();
  }

  Task<TextResult> GetUserNameAsync(CancellationToken token) override try {
    co_await login_->LoginIfNeededAsync(token);
    const UserInfo profile = co_await ReadProfile(token);
    // The hook's answer is returned, not profile.Name, so the text may differ from the one in the
    // profile.
    co_return Success(co_await hooks_->GetUserName(profile.UserId, profile, token));
  } catch (...) {
    co_return CaughtFailure();
  }

  Task<TextResult> GetProfilePictureIdAsync(CancellationToken token) override try {
    co_await login_->LoginIfNeededAsync(token);
    co_return Success((co_await ReadProfile(token)).Picture);
  } catch (...) {
    co_return CaughtFailure();
  }

  // Not a coroutine itself: it hands back ChangeProfile's task, whose handler keeps exceptions
  // from the caller. The flags are the reasons that concern a name, so the picture's is left out.
  Task<ChangeResult> SetUserNameAsync(std::string userName, CancellationToken token) override {
    using enum SetUserInfoError;
    return ChangeProfile(&UserNetworkService::SetUserNameAsync, std::move(userName),
                         ShortnameIsBadBehaviour | ShortnameIsTooLong | ShortnameIsTooShort, token);
  }

  Task<ChangeResult> SetUserPictureIdAsync(std::string userPictureId, CancellationToken token) override {
    return ChangeProfile(&UserNetworkService::SetUserPictureAsync, std::move(userPictureId),
                         SetUserInfoError::PictureIsTooLong, token);
  }

 private:
  using Change = decltype(&UserNetworkService::SetUserNameAsync);

  // Call it after the login, since it reads the player's ids. A missing profile is thrown so that
  // it takes the same way out as a failed call.
  Task<UserInfo> ReadProfile(CancellationToken token) {
    auto profile = co_await network_->GetUserInfoAsync(authentication_->GetGameId(),
                                                       authentication_->GetUserId(), token);
    if (!profile) throw std::runtime_error("The player has no profile");
    co_return *std::move(profile);
  }

  Task<ChangeResult> ChangeProfile(Change change, std::string value, SetUserInfoError reasons,
                                   CancellationToken token) try {
    co_await login_->LoginIfNeededAsync(token);
    // The dereference binds before .*, and the outer parentheses are needed because a call would
    // bind tighter than .* does.
    const auto status = co_await (*network_.*change)(authentication_->GetGameId(), std::move(value), token);
    // A status of 1 passes. A status of 10, Error with ShortnameIsTooLong, lacks the Success bit
    // and becomes a refusal.
    if (!HasFlags(status, ProfileUpdateStatus::Success)) co_return Refusal(status, reasons);
    // Awaited, so the caller hears of the success only after the new profile has been read or its
    // failure logged.
    co_await RefillCache(token);
    co_return Success();
  } catch (...) {
    co_return CaughtFailure();
  }

  // The change stands whether or not this works.
  Task<> RefillCache(CancellationToken token) try {
    // The profile itself is dropped; the read is made for what it leaves in the network service's
    // cache.
    co_await ReadProfile(token);
  } catch (const std::exception& error) {
    log::Warning("{} Cannot read the changed profile: {}", UserLogPrefix, error.what());
  }

  Inject<IInternalLoginService> login_{*this};
  Inject<AuthenticationNetworkService> authentication_{*this};
  Inject<UserNetworkService> network_{*this};
  Inject<UserDelegateManager> hooks_{*this};
};

}  // namespace

// HttpService, Endpoints, Settings and the platform services are not bound here, so the container
// must get them elsewhere.
void UserServiceInstaller(Container& container) {
  using Authentication = AuthenticationNetworkService;
  container.BindFactory<UserDelegateManager>(MakeFrom<UserDelegateManager, Settings, platform::DeviceId>);
  container.BindFactory<LastLogin>(MakeFrom<LastLogin, platform::IPreferences>);
  container.BindFactory<Authentication>(MakeFrom<Authentication, HttpService, Endpoints, UserDelegateManager,
                                                 platform::DeviceId, IIoService, IClock>);
  container.BindFactory<InitNetworkService>(
      MakeFrom<InitNetworkService, HttpService, Endpoints, Authentication>);
  // The types after the first follow the order of the constructor's parameters; a change to the
  // constructor has to be repeated here.
  container.BindFactory<UserNetworkService>(
      MakeFrom<UserNetworkService, HttpService, Endpoints, Authentication, IIoService, IClock>);
  // One class under two interfaces: UserService asks for the internal one, to call
  // LoginIfNeededAsync.
  BindController<LoginService, ILoginService, IInternalLoginService>(container);
  container.Bind<UserService, IUserService>();
}

}  // namespace lorvane::backend
