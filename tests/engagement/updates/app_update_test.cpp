/*
 * Checks how the game decides on an update from three things: its own version code, the two
 * version codes sent by the update service, and the answer of the app store. The fixture binds
 * fakes of the service and the store into a container, Given sets the version and the store's
 * answers, and Check runs the controller once. The later tests cover time and state: the repeated
 * look at a stalled download, the cached minimum version, and the launch check that keeps asking
 * after a refusal.
 */
#include <deque>

#include <gmock/gmock.h>

#include "backend/wire/endpoints.h"
#include "engagement/updates/app_update_controller.h"
#include "engagement/updates/app_update_helper.h"
#include "engagement/updates/launch_update_check.h"
#include "engine/core/container.h"
#include "platform/http.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::engagement {
namespace {

using namespace platform;
using enum UpdateType;
using enum platform::AppUpdateError;

class FakeUpdateService final : public IHttpTransport {
 public:
  // While Silent is set the request stays open frame by frame until the flag is cleared or the
  // token is cancelled. Text is read after the wait, so a change made meanwhile is what gets
  // answered.
  Task<HttpResponse> SendAsync(HttpRequest, CancellationToken token) override {
    while (Silent) co_await NextFrame(token);
    co_return {.StatusCode = 200, .Body = Text};
  }

  std::string Text = "1200\n1300";
  bool Silent = false;
};

class FakeStore final : public IAppStore {
 public:
  std::string InstallerName() const override { return "com.android.vending"; }
  // The last answer is repeated.
  Task<AppUpdateAnswer> GetUpdateInfoAsync(CancellationToken) override {
    ++Queries;
    // The answer is copied before the queue moves on. The last entry is never removed, so a loop
    // can go on asking, but a test must give at least one answer before the first query.
    const AppUpdateAnswer answer = Answers.front();
    if (Answers.size() > 1) Answers.pop_front();
    return CompletedTask(answer);
  }
  Task<AppUpdateError> StartFlexibleUpdateAsync(CancellationToken) override {
    ++Downloads;
    return CompletedTask(NoError);
  }
  Task<AppUpdateError> CompleteUpdateAsync(CancellationToken) override { return CompletedTask(NoError); }
  Task<ReviewOutcome> RequestReviewAsync(CancellationToken) override {
    return CompletedTask(ReviewOutcome());
  }
  Task<ReviewOutcome> LaunchReviewAsync(CancellationToken) override { return CompletedTask(ReviewOutcome()); }

  std::deque<AppUpdateAnswer> Answers;
  int Queries = 0;
  int Downloads = 0;
};

AppUpdateAnswer Offering(int version) {
  return {AppUpdateInfo{.Availability = UpdateAvailability::Available, .AvailableVersionCode = version}};
}

AppUpdateAnswer Downloading(InstallStatus status) {
  return {AppUpdateInfo{.Availability = UpdateAvailability::InProgress, .Status = status}};
}

class AppUpdateTest : public LoopTest {
 protected:
  AppUpdateTest() {
    system_.Install(root_);
    root_.BindReference<IHttpTransport>(service_);
    root_.BindReference<IAppStore>(store_);
    root_.BindValue(backend::Endpoints());
    AppUpdateInstaller(root_);
    root_.Start();
  }

  void Given(int version, std::deque<AppUpdateAnswer> answers) {
    // All the cases of a test share one started container, so the version has to be picked up at
    // the check and not at the start.
    system_.Settings = system_.Settings.With("version_code", version);
    store_.Answers = std::move(answers);
  }
  Task<UpdateResponse> Check(CancellationToken token = {}) {
    return root_.Resolve<AppUpdateController>().AppUpdateCheck(false, token);
  }
  int CachedMinimum() { return root_.Resolve<AppUpdateHelper>().GetMandatoryVersionFromCache(); }

  // The container is declared last and therefore destroyed first, while the fakes it refers to
  // still exist.
  TestSystem system_;
  FakeUpdateService service_;
  FakeStore store_;
  Container root_;
};

TEST(UpdateRules, TheTextIsOneOrTwoVersionCodes) {
  // The lower number becomes the minimum in either order, and lines after the second are ignored.
  // A lone 1300 gives a minimum of 0, but a line break after it promises a second number, so the
  // whole text is refused. 99999999999 does not fit a 32-bit int and is refused too.
  const std::pair<std::string_view, std::optional<RequiredVersions>> cases[] = {
      {"1200\n1300", {{1200, 1300}}},
      {"1300\r\n1200\r\nnotes", {{1200, 1300}}},
      {"1300", {{0, 1300}}},
      {"1300\n", {}},
      {"", {}},
      {"<html>", {}},
      {"99999999999", {}}};
  for (const auto& [text, required] : cases) EXPECT_EQ(ParseRequiredVersions(text), required) << text;
}

TEST_F(AppUpdateTest, TheAnswerWeighsTheServiceAndTheStore) {
  // The service asks for at least 1200 and knows of 1300. Version 1200 is therefore only offered
  // the update, while 1199 must take it, and 1200 in the store is enough for that. An offer of
  // 1299 to version 1250, or of 1199 to version 1100, reaches neither goal and counts as no
  // update.
  const struct {
    int Version;
    AppUpdateAnswer Store;
    // When the store fails, the service's numbers still decide: 1300 needs nothing, while 1250 is
    // sent to the store page. An error code outside the enum gives up that fallback and is
    // reported as ErrorUnknown.
    UpdateResponse Expected;
    // A download is expected just for the optional offer. One that is pending or complete must not
    // be started a second time.
    int Downloads = 0;
  } cases[] = {
      {1300, Offering(1400), {NoUpdateAvailable}},
      {1250, Offering(1299), {NoUpdateAvailable}},
      {1200, Offering(1300), {OptionalUpdateAvailable}, 1},
      {1199, Offering(1200), {MandatoryUpdateAvailable | GoToStore}},
      {1100, Offering(1199), {NoUpdateAvailable}},
      {1250, Downloading(InstallStatus::Pending), {OptionalUpdateAvailable | InProgress}},
      {1250, Downloading(InstallStatus::Downloaded), {OptionalUpdateAvailable | DownloadComplete}},
      {1300, {.Error = ErrorInternalError}, {NoUpdateAvailable | Error, ErrorInternalError}},
      {1250,
       {.Error = ErrorInternalError},
       {OptionalUpdateAvailable | GoToStore | Error, ErrorInternalError}},
      {1250, {.Error = ErrorAppNotOwned}, {OptionalUpdateAvailable | GoToStore}},
      {1250, {.Error = static_cast<AppUpdateError>(99)}, {Error, ErrorUnknown}},
  };
  for (const auto& [version, answer, expected, downloads] : cases) {
    SCOPED_TRACE(version);
    Given(version, {answer});
    EXPECT_EQ(Await(Check()).ToString(), expected.ToString());
    // The counter is set back to 0 as it is read, because the same fake store serves the next
    // case.
    EXPECT_EQ(std::exchange(store_.Downloads, 0), downloads);
    // An app that is not owned gets no Error flag in its response, yet the store's error is still
    // logged.
    EXPECT_EQ(Log.TakeErrors().empty(), answer.Error == NoError);
  }
}

TEST_F(AppUpdateTest, AStalledDownloadIsLookedAtAgainAfterTenSeconds) {
  Given(1250, {Downloading(InstallStatus::Failed), Downloading(InstallStatus::Installed)});
  const auto check = Check();
  // The first answer is a failed download, which leads to a wait instead of a result. The check is
  // still open at 9.9 s and has read the second answer by 10.1 s.
  Advance(9.9s);
  EXPECT_FALSE(check.IsDone());
  Advance(0.2s);
  EXPECT_EQ(check.Result(), UpdateResponse{None});
}

TEST_F(AppUpdateTest, TheMinimumOutlastsASilenceOrACancellationButNotAFailure) {
  Given(1100, {Offering(1300)});
  Await(Check());
  service_.Silent = true;

  CancellationSource leaving;
  // The service no longer answers, so the minimum of 1200 must come from the cache filled by the
  // first check; without it version 1100 would not be told that the update is mandatory.
  EXPECT_EQ(Await(Check(leaving.Token())).Type, MandatoryUpdateAvailable | GoToStore);
  leaving.Cancel();
  EXPECT_EQ(CachedMinimum(), 1200);

  // Assigning a fresh value ends the silence and keeps the object the container refers to. The
  // text set next is one that cannot be parsed, and such an answer clears the cached minimum to 0.
  service_ = {};
  service_.Text = "1300\n";
  Await(Check());
  EXPECT_EQ(CachedMinimum(), 0);
}

TEST_F(AppUpdateTest, ARefusedMandatoryUpdateIsAskedAgainOnceAFrameAndALateAnswerIsKept) {
  Given(1100, {{.Error = ErrorUserCanceled}});
  auto& launch = root_.Resolve<LaunchUpdateCheck>();
  Await(launch.Begin({}), 1.1s);
  // Begin has already made queries, so the count restarts here to measure the three frames alone.
  // The error log is not emptied, which is why at least 6 messages are expected below and not
  // exactly 6.
  store_.Queries = 0;
  StepFrames(3);
  EXPECT_EQ(store_.Queries, 3);
  // Each refusal is told twice: by the store and by the loop that asks again.
  const std::vector<std::string> errors = Log.TakeErrors();
  ASSERT_GE(errors.size(), 6u);
  for (std::size_t i = 0; i < errors.size(); ++i) {
    EXPECT_EQ(errors[i], i % 2 == 0 ? "ErrorUserCanceled"
                                    : "User cannot cancel a mandatory update, loop on AppUpdateCheck");
  }

  store_.Answers = {Offering(1300)};
  StepFrames();
  EXPECT_EQ(launch.TakeUpdate(), MandatoryUpdateAvailable);
  // Taking the update also removes it, so the same answer is not acted on twice.
  EXPECT_EQ(launch.TakeUpdate(), std::nullopt);
}

}  // namespace
}  // namespace lorvane::engagement
