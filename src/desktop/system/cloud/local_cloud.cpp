/*
 * Gives the container the desktop's cloud services. Methods that return a task pass
 * CloudCalls::Run a CloudCall kind and a callback that produces the result, while the crash and
 * analytics methods that return nothing leave an entry with Record. The installer at the end binds
 * CloudCalls, the four services declared here, and the sign-in, documents and remote configuration
 * services declared elsewhere.
 */
#include "desktop/system/cloud/local_cloud.h"

#include "desktop/system/cloud/local_auth.h"
#include "desktop/system/cloud/local_documents.h"
#include "desktop/system/cloud/local_remote_config.h"
#include "engine/core/container.h"
#include "platform/cloud/cloud_analytics.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/cloud/push_messaging.h"

namespace lorvane::desktop {
namespace {

using namespace platform;

class LocalSuite final : public ICloudSuite, public Injectable {
 public:
  Task<CloudDependencyStatus> CheckDependenciesAsync() override {
    return calls_->Run(CloudCall::Check, {}, [] { return CloudDependencyStatus::Available; });
  }
  CloudApp DefaultApp() const override { return {"local"}; }

 private:
  Inject<CloudCalls> calls_{*this};
};

// The three services below send nothing anywhere: their calls only show in the journal.

class LocalCrashReporter final : public ICrashReporter, public Injectable {
 public:
  void SetMetadata(std::string_view key, std::string_view value) override {
    // Kept in memory as well as recorded, because Metadata reads it back from here.
    metadata_.Set(key, value);
    calls_->Record("crash-metadata", {{"key", key}, {"value", value}});
  }
  std::string Metadata(std::string_view key) const override { return metadata_[key].Text(); }
  void ReportNonFatal(const std::exception_ptr& error) override {
    calls_->Record("crash-report", {{"message", log::Describe(error)}});
  }

 private:
  Inject<CloudCalls> calls_{*this};
  Json metadata_;
};

class LocalPushMessaging final : public IPushMessaging, public Injectable {
 public:
  Task<std::string> GetTokenAsync() override {
    return calls_->Run(CloudCall::PushToken, {}, [this] {
      const std::string token = "local-desktop";
      // exchange returns the old flag, so just the first request announces the token and later
      // ones merely return it. The flag is already set when OnNext runs, so a subscriber that asks
      // for the token again does not cause a second announcement.
      if (!std::exchange(registered_, true)) tokenReceived_.OnNext(token);
      return token;
    });
  }
  Observable<std::string> TokenReceived() const override { return tokenReceived_; }
  // No message ever comes, and the stream does not complete either, so nothing may wait for its
  // end.
  Observable<PushMessage> MessageReceived() const override { return Observable<PushMessage>::Never(); }

 private:
  Inject<CloudCalls> calls_{*this};
  Subject<std::string> tokenReceived_;
  bool registered_ = false;
};

class LocalAnalytics final : public ICloudAnalytics, public Injectable {
 public:
  void SetUserId(std::string_view id) override { calls_->Record("analytics-user", {{"id", id}}); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    calls_->Record("analytics-property", {{"name", name}, {"value", value}});
  }
  void LogEvent(std::string_view name, const Json::Object& parameters) override {
    calls_->Record("analytics-event", {{"name", name}, {"parameters", parameters}});
  }

 private:
  Inject<CloudCalls> calls_{*this};
};

}  // namespace

void LocalCloudInstaller(Container& container) {
  // Bound as itself, with no port, since the services inject CloudCalls by its own class.
  container.Bind<CloudCalls>();
  container.Bind<LocalSuite, ICloudSuite>();
  container.Bind<LocalAuth, ICloudAuth>();
  container.Bind<LocalDocuments, ICloudDocuments>();
  container.Bind<LocalRemoteConfig, ICloudRemoteConfig>();
  container.Bind<LocalCrashReporter, ICrashReporter>();
  container.Bind<LocalPushMessaging, IPushMessaging>();
  container.Bind<LocalAnalytics, ICloudAnalytics>();
}

}  // namespace lorvane::desktop
