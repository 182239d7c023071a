/*
 * Sits through ads by watching the stage's root children for an ad's object, tapping its close
 * button where the player cuts it short. The steps that play return only after the ad, or the
 * message that follows it, has gone. The lists of requests come from the journal file instead, and
 * leave the game as it is.
 */
#include "support/scenarios/ads.h"

#include "engine/host/host.h"

namespace lorvane {
namespace {

// Quicker than looking at the whole interface.
bool IsOnStage(ScenarioTest& scenario, std::string_view name) {
  const auto& objects = scenario.Game().GetHost().GetStage().Root().Children();
  return std::ranges::any_of(objects, [&](const Ref<SceneObject>& object) { return object->Name() == name; });
}

void WaitUntilGone(ScenarioTest& scenario, std::string_view name) {
  scenario.WaitFor("the ad to end", [&] { return !IsOnStage(scenario, name); });
  // One more frame after the object has left, so that the game hears how the ad ended before the
  // scenario goes on.
  scenario.Wait(driver::Driver::FrameTime);
}

std::vector<std::string> PlacementsOf(const std::vector<Json>& calls) {
  std::vector<std::string> placements;
  for (const Json& call : calls) placements.push_back(call["placement"].Text());
  return placements;
}

}  // namespace

void WatchVideo(ScenarioTest& scenario) {
  // Without this wait, a stage that the ad has yet to reach would already count as one that it has
  // left.
  scenario.WaitFor("a video", [&] { return IsOnStage(scenario, "VideoAd"); });
  WaitUntilGone(scenario, "VideoAd");
}

void CloseInterstitial(ScenarioTest& scenario) {
  scenario.Tap("InterstitialAd/card/close");
  WaitUntilGone(scenario, "InterstitialAd");
}

void AbandonVideo(ScenarioTest& scenario) {
  scenario.Tap("VideoAd/card/close");
  scenario.WaitForPopup("SimpleMessageExtreme");
  scenario.Back();
  scenario.WaitFor("the message to close",
                   [&] { return std::ranges::count(scenario.Game().Popups(), "SimpleMessageExtreme") == 0; });
}

std::vector<std::string> VideosRequested(const ScenarioTest& scenario) {
  return PlacementsOf(scenario.Journal("show_rewarded"));
}

std::vector<std::string> InterstitialsRequested(const ScenarioTest& scenario) {
  return PlacementsOf(scenario.Journal("show_interstitial"));
}

}  // namespace lorvane
