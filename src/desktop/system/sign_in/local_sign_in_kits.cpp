/*
 * Answers for three sign-in providers without contacting them. A sign-in is recorded in the
 * journal, waits, and then succeeds or fails by the faults set for its provider; success yields a
 * token for the account in the settings. LocalKit holds what the providers share, and each kit
 * adds its own way of reporting failure.
 */
#include "desktop/system/sign_in/local_sign_in_kits.h"

#include "desktop/system/cloud/local_token.h"
#include "engine/core/container.h"
#include "engine/core/subject.h"
#include "foundation/settings/settings.h"
#include "platform/faults.h"
#include "platform/journal.h"
#include "platform/sign_in_kits.h"

namespace lorvane::desktop {

namespace {

using namespace platform;

// The names of the fault modes. Each kit passes its constructor the ones it reacts to, and
// LocalKit declares them.
constexpr const char* Fail = "fail";
constexpr const char* Cancel = "cancel";
constexpr const char* NoCredential = "no-credential";
constexpr const char* Unavailable = "unavailable";

constexpr const char* FailureText = "The provider cannot be reached";
constexpr int FailureCode = 7;

class LocalKit : public Injectable {
 protected:
  LocalKit(std::string provider, std::vector<std::string> faultModes)
      : provider_(std::move(provider)), faultModes_(std::move(faultModes)) {}

  bool HasFault(std::string_view mode) const { return faults_->Is(FaultTarget(), mode); }
  void Record(std::string_view call) const { journal_->Record("sign-in", call, {{"provider", provider_}}); }

  // The nonce is for a provider that ties its token to the request; the others leave it empty.
  std::string IssueToken(std::string hashedNonce = {}) const {
    return LocalToken{settings_->Get<std::string>("sign_in_account"), std::move(hashedNonce)}.Encode();
  }

 private:
  // Declared here and not in the constructor, because faults_ is an injected field.
  void OnInjected() override { faults_->Declare(FaultTarget(), faultModes_); }
  // The name under which faults are both declared and looked up, such as "sign-in/google"; the two
  // must agree.
  std::string FaultTarget() const { return "sign-in/" + provider_; }

  std::string provider_;
  std::vector<std::string> faultModes_;
  Inject<Faults> faults_{*this};
  Inject<Journal> journal_{*this};
  Inject<Settings> settings_{*this};
};

class LocalGoogle final : public IGoogleSignIn, public LocalKit {
 public:
  LocalGoogle() : LocalKit("google", {Fail, Unavailable}) {}

  bool IsAvailable() const override { return !HasFault(Unavailable); }

  Task<std::string> SignInAsync() override {
    Record("log-in");
    co_await NextFrame();
    // Faults are read after the wait, so one set meanwhile still counts. An unavailable provider
    // fails here too, for a caller that did not ask first.
    if (HasFault(Fail) || !IsAvailable()) throw SignInError(FailureCode, FailureText);
    co_return IssueToken();
  }

  void Revoke() override { Record("revoke"); }
};

class LocalFacebook final : public IFacebookSignIn, public LocalKit {
 public:
  LocalFacebook() : LocalKit("facebook", {Fail, Cancel, NoCredential}) {}

  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return loggedIn_; }

  Task<> InitializeAsync() override {
    Record("initialize");
    co_await NextFrame();
    initialized_ = true;
  }

  Task<FacebookLoginResult> LogInAsync(std::vector<std::string>) override {
    Record("log-in");
    co_await NextFrame();
    // Failures are told in the result and not thrown. The order decides when several modes are on:
    // a cancellation hides a failure, and a failure hides a missing credential.
    if (HasFault(Cancel)) co_return {.Cancelled = true};
    // Logging in before InitializeAsync has completed is reported as a failure.
    if (HasFault(Fail) || !initialized_) co_return {.Error = FailureText};
    // Neither cancelled, nor an error, nor a token. loggedIn_ is not touched on this path or the
    // two before it.
    if (HasFault(NoCredential)) co_return {};
    loggedIn_ = true;
    co_return {.AccessToken = IssueToken()};
  }

  void LogOut() override {
    Record("log-out");
    loggedIn_ = false;
  }

 private:
  bool initialized_ = false;
  bool loggedIn_ = false;
};

class LocalApple final : public IAppleSignIn, public LocalKit {
 public:
  LocalApple() : LocalKit("apple", {Fail, NoCredential, Unavailable}) {}

  bool IsSupported() const override { return !HasFault(Unavailable); }

  Task<std::optional<AppleIdCredential>> LoginAsync(std::string hashedNonce) override {
    Record("log-in");
    // Waits for the next Update, so the login stays pending for as long as nobody calls that.
    co_await updated_.FirstAsync();
    if (HasFault(Fail)) throw SignInError(FailureCode, FailureText);
    // Unlike a failure, a missing credential is an empty result and not an exception.
    if (HasFault(NoCredential)) co_return std::nullopt;
    co_return AppleIdCredential{.IdentityToken = IssueToken(hashedNonce), .AuthorizationCode = "local"};
  }

  void Update() override { updated_.OnNext(); }

 private:
  Subject<Unit> updated_;
};

}  // namespace

void LocalSignInKitsInstaller(Container& container) {
  container.Bind<LocalGoogle, IGoogleSignIn>();
  container.Bind<LocalFacebook, IFacebookSignIn>();
  container.Bind<LocalApple, IAppleSignIn>();
}

}  // namespace lorvane::desktop
