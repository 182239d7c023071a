// All analytics go through here. Each call sends one envelope to the native library, from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lorvane::platform {
class INativeLibrary;
}

namespace lorvane::native {

// A parameter of an event, or a property of the player.
struct NameValue {
  // Identifies the value to analytics, for example "network_reachability" or "reason".
  std::string Name;
  // The type that a caller passes picks the alternative: an installer name is held as std::string
  // and a coin total as std::int64_t.
  std::variant<std::string, std::int64_t, double, float, bool> Value;

  std::string ToString() const;
};

// The kind of ad removal that the player has.
enum class StopPubType : std::int8_t { None, Permanent, Temporary, Buy, Gift };

// The level that an event happened in.
struct LevelContext {
  // Owned text, unlike latticeType below, which only points at text that has to stay alive until
  // the call returns.
  std::string leveId;
  // Stays -1 unless it is filled in, so that index 0 can still mean a real level.
  int levelIndex = -1;
  std::string_view latticeType;
};

// The string_view members borrow their text. An event built from a purchase report must therefore
// be used while that report is alive, and must be copied into owned strings by anyone who keeps
// it.
struct InAppPurchaseEvent {
  bool isProdEnv = false;
  // An integer count of millionths, so 0.99 is held as 990000 without binary rounding.
  std::int64_t localizedPriceMicros = 0;
  std::string_view isoCurrencyCode;
  std::uint16_t quantity = 0;
  std::string_view productId;
  std::string_view transactionId;
  bool validated = false;
  std::string_view receipt;
};

struct VirtualCurrencyEvent {
  std::string reason;
  std::string_view currency;
  int amount = 0;
  // The balance afterwards.
  int totalAmount = 0;
  // True by default, so a change that the player did not make has to say so, as the welcome pack
  // does.
  bool userAction = true;
  std::string_view latticeType;
  int levelIndex = -1;
  // Empty when the change concerns no particular object, which is distinct from an object whose id
  // is empty text.
  std::optional<std::string> objectId;
};

// The type and reason are borrowed, while rarity, theme and objectId are owned, because a sender
// may compose them on the spot, as in "3" and "birds.3".
struct CollectionUnitEvent {
  std::string_view type;
  int amount = 0;
  std::string_view reason;
  int reasonAmount = 0;
  std::string rarity;
  std::string theme;
  std::string objectId;
  int themeCount = 0;
  int totalItems = 0;
  int unlockedItems = 0;
  bool userAction = false;
};

// Text and Parameters are views over the caller's data, so an implementation that works after the
// call returns has to copy them first. Leaving out the parameters passes an empty span.
class IEventLogger {
 public:
  using Text = std::string_view;
  using Parameters = std::span<const NameValue>;

  virtual ~IEventLogger() = default;

  virtual void CustomEvent(Text name, bool userAction, Parameters parameters = {}) = 0;
  virtual void InAppPurchase(const InAppPurchaseEvent& purchase) = 0;
  virtual void GameStarted(const LevelContext& level, Parameters parameters = {}) = 0;
  // The score is the number of stars for a daily puzzle and 0 for other levels, as
  // VantorAnalyticsController computes it.
  virtual void GameEnded(const LevelContext& level, std::int64_t score, Parameters parameters = {}) = 0;
  virtual void AchievementUnlock(const LevelContext& level, Text gradeName, Parameters parameters = {}) = 0;
  virtual void UserPlay(const LevelContext& level, Text moveStatus, Text actionData,
                        Parameters parameters = {}) = 0;
  virtual void VirtualCurrency(const VirtualCurrencyEvent& change, Parameters parameters = {}) = 0;
  virtual void SoftCurrency(int amount, Text currency, int maxGauge, bool userAction,
                            Parameters parameters = {}) = 0;
  virtual void Login(Text service, Parameters parameters = {}) = 0;
  virtual void LowMemoryWarning(Parameters parameters = {}) = 0;
  virtual void CollectionUnit(const CollectionUnitEvent& unit, Parameters parameters = {}) = 0;
  virtual void CollectionTransition(Text objectId, Parameters parameters = {}) = 0;

  virtual void SetUserId(Text value) = 0;
  virtual void SetCustomUserProperty(const NameValue& userProperty) = 0;
  virtual void SetGameLanguage(Text language) = 0;
  // Takes an int, so callers that hold the level as 64 bits narrow it themselves.
  virtual void SetDifficultyMax(int difficultyIndex) = 0;
  virtual void SetLoginService(Text value) = 0;
  virtual void SetStockCoins(int value) = 0;
  virtual void SetStopPub(StopPubType type) = 0;
};

// An event that the library refuses is lost, with a warning.
std::shared_ptr<IEventLogger> MakeNativeEventLogger(std::shared_ptr<platform::INativeLibrary> library);

}  // namespace lorvane::native
