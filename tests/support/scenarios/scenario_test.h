// The base of the players' scenarios: the whole game, played by real input from a prepared profile.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "data/profile/user_data.h"
#include "support/driver/driver_test.h"

namespace lorvane {

using contracts::ViewEntityId;

// A whole number from the environment, 1 when unset: LORVANE_SWEEP_SCALE lengthens the sweeps and
// LORVANE_SWEEP_SEED reseeds them.
int FromEnvironment(const char* name);

//   TEST_F(ShopScenario, CoinsArrive) {
//     PrepareProfile(30, [](data::UserData& profile) { profile.SetAccountBalance(10); });
//     StartAtHome();
//     Tap("coins");
//     WaitForView(ViewEntityId::Shop);
//
// A wait that never ends throws, and says where the game stands.
class ScenarioTest : public DriverTest {
 public:
  using Edit = Callback<void(data::UserData&)>;

  // --- Before the launch

  // A player at this level index who has been through the tutorial and has seen every one-time popup.
  void PrepareProfile(int level, const Edit& edit = {});
  // Overrides packaged settings and remote values, key by key.
  void SetSettings(const Json::Object& values);
  void SetRemoteConfig(const Json::Object& values);

  // --- Playing

  void StartAtHome() { WaitForView(ViewEntityId::Home); }
  // Quits; the next launch comes this much later.
  void Quit(Seconds away = {});
  // Quits, and plays on as another device would: on a data folder of its own ("device-N" inside Folder) and
  // at a time of its own, both kept from its last turn. The first device is 0, where the test began.
  void SwitchToDevice(int device);

  // Waits until it can be tapped.
  void Tap(std::string_view path);
  // Waits until the key is listened to.
  void Back();

  // Until the move there is over and no popup shows.
  void WaitForView(ViewEntityId view);
  // Until it is in front and takes input.
  void WaitForPopup(std::string_view name);
  void WaitFor(std::string_view what, const Callback<bool()>& condition, Seconds limit = Seconds{30});
  void Wait(Seconds duration) { Game().Wait(duration); }

  // --- Looking

  bool Shows(std::string_view path) { return Game().Find(path).has_value(); }
  std::string TextOf(std::string_view path) { return Game().Element(path).Text; }
  // The file name of the picture that this image shows, without its extension; empty for none.
  std::string PictureOf(std::string_view path);
  // The path of a tappable list row whose name reads this, or nothing.
  std::string RowOf(std::string_view name);
  data::UserData& Profile() { return Get<data::UserData>(); }
  Json ReadFile(const std::filesystem::path& relativePath) const;
  Json SavedProfile() const { return ReadFile("user-defaults.json"); }
  // The lines of journal.jsonl that hold this text.
  std::vector<Json> Journal(std::string_view containing) const;

  template <class T>
  T& Get() {
    return Game().Services().Resolve<T>();
  }

  // Fails on a text that overflows, or that has letters which no typeface draws. With LORVANE_GALLERY set to
  // a folder, also saves a picture there, and notes in its index.tsv the view and the popups that it shows.
  void Inspect(std::string_view name);

  void WriteFile(const std::filesystem::path& relativePath, const Json& content) const;

 private:
  void MergeIntoFile(const std::filesystem::path& relativePath, const Json::Object& values) const;
  bool IsAtRestOn(ViewEntityId view);

  int device_ = 0;
  std::map<int, driver::DriverOptions> otherDevices_;
};

}  // namespace lorvane
