/*
 * Tests packaged defaults on their own, then the streams that combine them with values from a
 * simulated cloud. Each launch builds a new container over the same test system, so values stored
 * by one run are there for the next, as after a restart. Readers then see a sequence such as
 * default, stored value, fetched value, and the tests compare whole sequences. Faults are switched
 * on by name to make single cloud steps fail.
 */
#include "foundation/remote_config/remote_config.h"

#include <gmock/gmock.h>

#include "desktop/system/cloud/local_cloud.h"
#include "desktop/system/cloud/local_token.h"
#include "engine/core/container.h"
#include "foundation/remote_config/fetching_streams.h"
#include "foundation/remote_config/value_streams.h"
#include "platform/cloud/cloud_auth.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"
#include "support/foundation/test_system.h"

namespace lorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DefaultConfig, ReadsOnlyTheExactKindAndRefusesToNarrow) {
  // The number's spelling decides its kind: 5 is whole and 5.0 is real, and neither is read as the
  // other. The last value is one more than a 32-bit int can hold, so it throws and is not cut
  // short.
  const DefaultConfigImpl config(Json::Parse(R"({"whole": 5, "real": 5.0, "huge": 2147483648})"));
  EXPECT_EQ(config.GetInt("whole"), 5);
  EXPECT_EQ(config.GetDouble("whole"), 0.0);
  EXPECT_EQ(config.GetString("whole"), "");
  EXPECT_EQ(config.GetDouble("real"), 5.0);
  EXPECT_EQ(config.GetLong("real"), 0);
  EXPECT_FALSE(config.GetBool("absent"));
  EXPECT_THROW(config.GetInt("huge"), std::overflow_error);
}

TEST(DefaultConfig, AKeyReadWithoutADefaultOfItsKindIsAnError) {
  std::vector<std::string> errors;
  const Subscription listening = log::AddSink([&](log::Level level, std::string_view line) {
    if (level == log::Level::Error) errors.emplace_back(line);
  });
  const DefaultConfigImpl config(Json::Parse(R"({"whole": 5, "real": 5.0, "on": true, "name": "x"})"));
  config.GetInt("whole");
  config.GetDouble("real");
  config.GetBool("on");
  config.GetString("name");
  EXPECT_THAT(errors, testing::IsEmpty());
  // Both a key of another kind and a missing key are reported, while the four matching reads above
  // log nothing.
  config.GetDouble("whole");
  config.GetBool("absent");
  EXPECT_THAT(errors, ElementsAre(HasSubstr("\"whole\""), HasSubstr("\"absent\"")));
}

TEST(DefaultConfig, ThePackagedTablesAgreeWithThemselves) { EXPECT_NO_THROW(LoadDefaultConfig()); }

class CloudLaunch : public LoopTest {
 protected:
  template <class Stream = RemoteConfigNoWaitStream>
  void Launch(std::string_view remoteValues) {
    system.Files.Write("remote-config.json", remoteValues);
    // Destroys the previous run's container before building the next. The remote file is written
    // first so that it is in place when the streams start.
    root.emplace();
    system.Install(*root);
    desktop::LocalCloudInstaller(*root);
    CloudStreamsInstaller(*root);
    root->BindValue(Json::Parse(R"({"reward": 1, "offer": "{\"coins\": 10}"})")).WithId(DefaultConfigId);
    root->Bind<Stream, IRemoteConfigStream>();
    root->Start();
  }

  // What a reader who subscribes now sees of "reward".
  std::vector<int> Rewards() {
    Recorder rewards(root->Resolve<IRemoteConfigStream>().Select(
        [](const RemoteConfigPtr& config) { return config->GetInt("reward"); }));
    // Gives the cloud steps time to finish, so the result holds each value seen on the way and not
    // just the first.
    Advance(1s);
    return rewards.Values;
  }

  TestSystem system;
  // Declared after the system it uses, so it is destroyed first.
  std::optional<Container> root;
};

TEST_F(CloudLaunch, DefaultsComeFirstThenThePreviousRunsValuesThenTheNewOnes) {
  Launch(R"({"reward": 2})");
  // Nothing was stored before the first run, so its second value is the default again. The next
  // run shows 2 in that place.
  EXPECT_THAT(Rewards(), ElementsAre(1, 1, 2));
  Launch(R"({"reward": "3"})");
  // The remote value is the text "3", yet it is read as a whole number.
  EXPECT_THAT(Rewards(), ElementsAre(1, 2, 3));
  // A reader who comes after the fetch gets the latest value alone.
  EXPECT_THAT(Rewards(), ElementsAre(3));
  // One fetch for each of the two launches, although the values were read three times.
  EXPECT_THAT(system.Calls("cloud", "fetch"), testing::SizeIs(2));

  Launch<RemoteConfigWaitOldFetchAndReloadStream>(R"({"reward": 4})");
  // This stream leaves out the defaults and begins with the stored 3; the one after it waits for
  // the fetched value alone.
  EXPECT_THAT(Rewards(), ElementsAre(3, 4));
  Launch<RemoteConfigWaitNewRemoteStream>(R"({"reward": 5})");
  EXPECT_THAT(Rewards(), ElementsAre(5));
}

TEST_F(CloudLaunch, AFailureAtAnyStepEndsOnTheDefaults) {
  Launch(R"({"reward": 2})");
  Rewards();
  // If an early step fails, the stored 2 is never seen. If only the fetch fails, 2 appears first
  // and the defaults then replace it. The new 3 must not appear in any case.
  const std::pair<const char*, std::vector<int>> cases[] = {{"cloud/check", {1, 1}},
                                                            {"cloud/set-defaults", {1, 1}},
                                                            {"cloud/activate", {1, 1}},
                                                            {"cloud/fetch", {1, 2, 1}}};
  for (const auto& [target, expected] : cases) {
    SCOPED_TRACE(target);
    // Set before the launch, because the steps may begin as soon as the container starts.
    system.Faults.Set(target, "fail");
    Launch(R"({"reward": 3})");
    EXPECT_EQ(Rewards(), expected);
    EXPECT_THAT(Log.TakeErrors(),
                ElementsAre(HasSubstr("Error set default"), HasSubstr("cannot be reached")));
    system.Faults.Set(target, "off");
  }
}

TEST_F(CloudLaunch, AValueOfTheWrongKindIsLoggedAndReadAsItsDefault) {
  Launch(R"({"reward": "plenty"})");
  // Three values are read, but only the fetched one is of the wrong kind, so one error is logged.
  EXPECT_THAT(Rewards(), ElementsAre(1, 1, 1));
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Cannot get value for key 'reward'.")));
}

TEST_F(CloudLaunch, SingleKeysCanBeFollowedAndBrokenJsonFallsBack) {
  struct Offer {
    int Coins;
    static Offer Read(const JsonReader& json) { return {json.Get<int>("coins")}; }
  };
  struct RewardStream : RemoteConfigLongStream {
    std::string Key() const override { return "reward"; }
  };
  struct OfferStream : RemoteConfigFromJsonStream<Offer> {
    std::string Key() const override { return "offer"; }
  };
  Launch(R"({"reward": 2, "offer": "{\"coins\": \"many\"}"})");
  const auto reward = root->Create<RewardStream>();
  const auto strict = root->Create<OfferStream>();
  const auto forgiving = root->Create<JsonConfiguration<Offer>>("offer");
  Recorder rewards(*reward);
  Recorder strictCoins(strict->Select(&Offer::Coins));
  Advance(1s);

  EXPECT_THAT(rewards.Values, ElementsAre(1, 1, 2));
  // The remote offer has text where a number belongs. The strict stream ends in an error, while
  // the other reader falls back to the packaged offer of 10 coins.
  EXPECT_TRUE(strictCoins.Error);
  EXPECT_EQ(forgiving->Value().Coins, 10);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("offer: coins")));
}

TEST_F(CloudLaunch, TheUserStreamStartsSignedOutAndFollowsEachChange) {
  Launch("{}");
  const auto signedIn =
      root->Resolve<ICloudAuthUserStream>().Select([](const auto& user) { return user.has_value(); });
  auto& auth = root->Resolve<platform::ICloudAuth>();
  Recorder early(signedIn);
  // Subscribing gives nothing at once; the signed-out state arrives with the next frame.
  EXPECT_EQ(early.Count(), 0);
  StepFrames();

  Await(auth.SignInAsync({.ProviderId = "google", .IdToken = desktop::LocalToken{"Ada"}.Encode()}));
  Recorder late(signedIn);
  auth.SignOut();
  EXPECT_THAT(early.Values, ElementsAre(false, true, false));
  // The later subscriber starts from the current state, signed in, and both share the single check
  // counted below.
  EXPECT_THAT(late.Values, ElementsAre(true, false));
  EXPECT_THAT(system.Calls("cloud", "check"), testing::SizeIs(1));
}

TEST_F(CloudLaunch, AFailedCheckReachesTheUserStreamAsAnError) {
  Launch("{}");
  // The fault takes effect although the container has already started, so the check has not run by
  // this point.
  system.Faults.Set("cloud/check", "fail");
  EXPECT_THROW(Await(root->Resolve<ICloudAuthUserStream>().FirstAsync()), platform::CloudError);
}

}  // namespace
}  // namespace lorvane
