/*
 * Starts the cross-promotion service against a local test server and checks whom it elects, what
 * it shows and what it refuses. LaunchWith serves one schedule, launches the game afresh and
 * initializes, so successive calls in a test act as successive sessions that share the stored
 * counters.
 */
#include "backend/crosspromo/cross_promo_service.h"

#include <gmock/gmock.h>

#include "backend/crosspromo/cross_promo_counters.h"
#include "engine/render/bitmap.h"
#include "support/backend/backend_test.h"

namespace lorvane::backend {
namespace {

using namespace testing;
using enum InitializeError;

constexpr const char* Path = "/CrossPromo/GetActiveOrComingSchedules";

class CrossPromoTest : public BackendTest {
 protected:
  CrossPromoTest() {
    EXPECT_TRUE(Bitmap({4, 2}).SavePng(System.Folder.Path() / "picture.png"));
    AnswerRaw("/picture", System.Files.Read("picture.png"));
  }

  CrossPromoService& Service() { return Get<CrossPromoService>(); }
  CrossPromoCounters& Counters() { return Get<CrossPromoCounters>(); }
  // An empty result means success.
  std::optional<InitializeError> Initialize() {
    return Await(Service().InitializeAsync(CrossPromoLanguage::German, {})).TryGetErr();
  }

  std::optional<InitializeError> LaunchWith(const Json::Object& fields) {
    // A schedule that passes by default; the given fields are merged over it, so a test names just
    // what it changes.
    Json schedule = Json::Object{{"id", 1}, {"ads", 100}, {"mis", 1}, {"turl", Url() + "/picture"}};
    Answer(Path, R"({"s":1,"sc":[)" + schedule.Merge(fields).Dump() + "]}");
    Launch();
    const auto error = Initialize();
    // Lets the picture arrive, which initializing does not wait for.
    StepFrames();
    return error;
  }
};

TEST_F(CrossPromoTest, AnElectedPlayerGetsThePictureWithoutLoggingIn) {
  // The size of -5 is not taken over, the short #f00 widens to 0xFF0000, and "shiny", being no
  // colour, gives black.
  EXPECT_EQ(LaunchWith({{"cbs", -5}, {"ccc", "#f00"}, {"cic", "shiny"}}), std::nullopt);

  EXPECT_EQ(Service().Texture().Size(), Vec2(4, 2));
  const CrossPromoSchedule& schedule = Service().Schedule().value();
  EXPECT_EQ(schedule.CloseButtonSize, 40);
  EXPECT_EQ(schedule.CloseButtonMargin, 30);
  EXPECT_EQ(schedule.CloseCircleColor, Color::Hex(0xFF0000));
  EXPECT_EQ(schedule.CloseIconColor, Color::Black());
  EXPECT_EQ(Initialize(), AlreadyInitialized);
  // One request for the schedule and one for the picture: the second Initialize was turned away
  // without asking the server.
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Field(&server::Request::Body, R"({"gid":"game","lg":3,"p":0})"), _));
}

TEST_F(CrossPromoTest, TheDrawAndTheCountersLastAsLongAsTheCampaign) {
  // Fixes the draw at 0.5, or 50 percent. A share of 49.9 just misses it and 50 just reaches it.
  Counters().SetStoredDisplayChance(0.5f);
  EXPECT_EQ(LaunchWith({{"ads", 49.9}}), UserNotElected);
  EXPECT_FALSE(Service().Texture());
  EXPECT_EQ(LaunchWith({{"ads", 50}}), std::nullopt);

  Counters().SetStoredClickedConfigId(1);
  EXPECT_EQ(LaunchWith({}), AlreadyClicked);
  // The schedule allows one display. The click is still stored, so this result shows that the
  // display limit is tested first.
  Counters().IncrementStoredDisplayCount();
  EXPECT_EQ(LaunchWith({}), MaxDisplayCountReached);

  // A new campaign id resets the count and draws a new chance.
  EXPECT_EQ(LaunchWith({{"id", 2}}), std::nullopt);
  EXPECT_EQ(Counters().GetStoredDisplayCount(), 0);
  EXPECT_NE(Counters().GetStoredDisplayChance(), 0.5f);
}

TEST_F(CrossPromoTest, ABadAnswerIsLoggedAndMayBeAskedForAgain) {
  // An empty list, another status and an object in place of the list. The same service is asked
  // each time, so a failure must not leave it initialized.
  for (const char* answer : {R"({"s":1,"sc":[]})", R"({"s":7})", R"({"s":1,"sc":{"id":1}})"}) {
    Answer(Path, answer);
    EXPECT_EQ(Initialize(), InnerException);
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(StartsWith("[CROSS_PROMO] Initialize error, exception=")));
  }
  // No answer at all is a different result from a bad one.
  StopAnswering(Path);
  EXPECT_EQ(Initialize(), NoCrossPromoAvailable);
}

TEST_F(CrossPromoTest, OnlyAPictureFromTheWebIsKept) {
  AnswerRaw("/text", "no picture");
  // The first address answers with something that is no picture. The second leads to a perfectly
  // good one, so its scheme is the reason to refuse it.
  for (const std::string& url :
       {Url() + "/text", "file://" + (System.Folder.Path() / "picture.png").string()}) {
    LaunchWith({{"turl", url}});
    EXPECT_FALSE(Service().Texture());
    EXPECT_THAT(Log.TakeErrors(), Contains(HasSubstr("download failed")));
  }
}

}  // namespace
}  // namespace lorvane::backend
