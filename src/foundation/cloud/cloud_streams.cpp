/*
 * Opens the cloud application after a dependency check, and derives the signed-in user from it.
 * The user stream starts from the application stream, so it asks for no user before the
 * application is there.
 */
#include "foundation/cloud/cloud_streams.h"

#include "foundation/binding.h"
#include "foundation/streams/stream_bases.h"
#include "platform/cloud/cloud_auth.h"

namespace lorvane::inline foundation {
namespace {

class CloudAppStream final : public RepeatableStream<ICloudAppStream> {
  void OnInjected() override { SetObservable(ToObservable(OpenApp(), *tasks_)); }

  Task<platform::CloudApp> OpenApp() {
    if (co_await suite_->CheckDependenciesAsync() != platform::CloudDependencyStatus::Available) {
      throw platform::CloudError("Could not resolve all dependencies of the cloud suite: Unavailable");
    }
    co_return suite_->DefaultApp();
  }

  Inject<platform::ICloudSuite> suite_{*this};
  Inject<TaskScope> tasks_{*this};
};

class CloudAuthUserStream final : public RepeatableStream<ICloudAuthUserStream> {
  void OnInjected() override {
    const auto users = [this] {
      // What the signal carries is ignored; the user is read from auth_ at the moment of each
      // change.
      return auth_->StateChanged().Select([this] { return auth_->CurrentUser(); });
    };
    // Switch follows only the latest inner stream, so if the application were published again, the
    // earlier watch on sign-in changes would be dropped instead of doubling every value.
    SetObservable(appStream_->Select(users).Switch());
  }

  Inject<ICloudAppStream> appStream_{*this};
  Inject<platform::ICloudAuth> auth_{*this};
};

}  // namespace

void CloudStreamsInstaller(Container& container) {
  BindStream<CloudAppStream, ICloudAppStream>(container);
  BindStream<CloudAuthUserStream, ICloudAuthUserStream>(container);
}

}  // namespace lorvane::inline foundation
