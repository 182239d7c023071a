/*
 * Serialises analytics events with FlatBuffers and hands them to the native library. Each logger
 * method begins an Envelope, which locks the workspace and clears its builder, then writes the
 * fields, wraps the table in the common envelope and makes the native call. Builder and parameter
 * list are shared by all events of one logger, so the lock lets through one event at a time. A
 * failed call is logged and does not reach the caller.
 */
#include "native/analytics/event_logger.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "platform/native/analytics_generated.h"
#include "platform/native/native_library.h"

namespace lorvane::native {
namespace {

namespace schema = platform::analytics;
using flatbuffers::Offset;

// One event on its way. Texts and parameters are written as they are asked for; Send finishes the envelope.
class Envelope {
 public:
  // Reused from one event to the next.
  struct Workspace {
    // Held for the whole life of an Envelope, native call included. It is not recursive, so the
    // library must not log through the same logger from within that call.
    std::mutex Mutex;
    flatbuffers::FlatBufferBuilder Builder;
    // Scratch space for offsets, which are valid only within the event being built.
    std::vector<Offset<schema::EventParameter>> Parameters;
  };

  Envelope(Workspace& workspace, platform::INativeLibrary& library)
      : lock_(workspace.Mutex),
        builder_(workspace.Builder),
        parameters_(workspace.Parameters),
        library_(library) {
    // Removes the previous event but lets the builder keep its memory for the next one.
    builder_.Clear();
  }

  // `create` is the table's generated function, and `fields` are in its order.
  template <class Create, class... Fields>
  void Send(Create create, const Fields&... fields) {
    // The Write calls are arguments, so all strings and vectors are complete before `create` opens
    // its table; FlatBuffers forbids creating them while a table is open. Two fields of the same
    // type in the wrong order would still compile.
    Finish(create(builder_, Write(fields)...));
  }

  // The property table has the same name and value fields as an event parameter, so one writer
  // serves both.
  void SendProperty(const NameValue& property) {
    Finish(WriteNameValue<schema::SetCustomUserPropertyPropBuilder>(property));
  }

 private:
  // Enums are scalars too, so the schema's StopPubType also passes through here.
  template <class Scalar>
    requires std::is_scalar_v<Scalar>
  static Scalar Write(Scalar value) {
    return value;
  }
  Offset<flatbuffers::String> Write(std::string_view text) {
    // An empty view may have a null data pointer, so a literal is passed in its place.
    return text.empty() ? builder_.CreateString("") : builder_.CreateString(text.data(), text.size());
  }
  Offset<flatbuffers::String> Write(const std::string& text) { return builder_.CreateString(text); }
  Offset<flatbuffers::String> Write(const std::optional<std::string>& text) {
    // A zero offset leaves the field out of the table, so the reader can tell a missing text from
    // an empty one.
    return text ? Write(*text) : 0;
  }

  Offset<flatbuffers::Vector<Offset<schema::EventParameter>>> Write(IEventLogger::Parameters parameters) {
    if (parameters.empty()) return 0;
    // The list is reused: without this, offsets from an earlier event would be written into this
    // one and point at unrelated bytes.
    parameters_.clear();
    for (const NameValue& parameter : parameters) {
      parameters_.push_back(WriteNameValue<schema::EventParameterBuilder>(parameter));
    }
    return builder_.CreateVector(parameters_);
  }

  template <class TableBuilder>
  Offset<typename TableBuilder::Table> WriteNameValue(const NameValue& named) {
    // Name and text must be written before the table builder below is opened, as strings can't be
    // created inside an open table.
    const auto name = Write(named.Name);
    const auto* text = std::get_if<std::string>(&named.Value);
    const auto textValue = text ? Write(*text) : 0;

    TableBuilder table(builder_);
    table.add_name(name);
    if (const auto* integer = std::get_if<std::int64_t>(&named.Value)) {
      table.add_type(schema::ValueType::LongType);
      table.add_value_long(*integer);
    } else if (const auto* wide = std::get_if<double>(&named.Value)) {
      table.add_type(schema::ValueType::DoubleType);
      table.add_value_double(*wide);
    } else if (const auto* narrow = std::get_if<float>(&named.Value)) {
      table.add_type(schema::ValueType::FloatType);
      // A float shares the slot of a double, and the type field tells them apart. The widening is
      // exact.
      table.add_value_double(*narrow);
    } else if (const auto* flag = std::get_if<bool>(&named.Value)) {
      table.add_type(schema::ValueType::ByteValue);
      table.add_value_byte(*flag);
    } else {
      // The other alternatives are handled above, so the value is a string and textValue has been
      // written.
      table.add_type(schema::ValueType::StringType);
      table.add_value_string(textValue);
    }
    return table.Finish();
  }

  template <class Table>
  void Finish(Offset<Table> payload) {
    // The tag is derived from the table's own type, so it can't disagree with the payload.
    const auto kind = schema::AnalyticsEventPayloadTraits<Table>::enum_value;
    schema::FinishAnalyticsEventEnvelopeBuffer(
        builder_, schema::CreateAnalyticsEventEnvelope(builder_, kind, payload.Union()));
    // The pointer leads into the shared builder, so its bytes last only until the next event
    // clears it.
    const platform::NativeStatus status = library_.vantor_log_analytics_event(
        builder_.GetBufferPointer(), static_cast<std::int32_t>(builder_.GetSize()));
    // The event is not sent again; the warning is the only trace of the failure.
    if (status != platform::native_status::Ok) {
      log::Warning("[Vantor.Analytics] vantor_log_analytics_event returned {}", status);
    }
  }

  std::scoped_lock<std::mutex> lock_;
  flatbuffers::FlatBufferBuilder& builder_;
  std::vector<Offset<schema::EventParameter>>& parameters_;
  platform::INativeLibrary& library_;
};

// The overrides are private, so they are reached only through IEventLogger. In each one the
// Envelope is a temporary that ends with the statement, which releases the lock.
class NativeEventLogger final : public IEventLogger {
 public:
  explicit NativeEventLogger(std::shared_ptr<platform::INativeLibrary> library)
      : library_(std::move(library)) {}

 private:
  void CustomEvent(Text name, bool userAction, Parameters parameters) override {
    Begin().Send(schema::CreateCustomEvent, name, userAction, parameters);
  }
  void InAppPurchase(const InAppPurchaseEvent& purchase) override {
    Begin().Send(schema::CreateInAppPurchaseEvent, purchase.isProdEnv, purchase.localizedPriceMicros,
                 purchase.isoCurrencyCode, purchase.quantity, purchase.productId, purchase.transactionId,
                 purchase.validated, purchase.receipt);
  }
  void GameStarted(const LevelContext& level, Parameters parameters) override {
    SendInLevel(schema::CreateGameStartedEvent, level, parameters);
  }
  void GameEnded(const LevelContext& level, std::int64_t score, Parameters parameters) override {
    SendInLevel(schema::CreateGameEndedEvent, level, score, parameters);
  }
  void AchievementUnlock(const LevelContext& level, Text gradeName, Parameters parameters) override {
    SendInLevel(schema::CreateAchievementUnlockEvent, level, gradeName, parameters);
  }
  void UserPlay(const LevelContext& level, Text moveStatus, Text actionData, Parameters parameters) override {
    SendInLevel(schema::CreateUserPlayEvent, level, moveStatus, actionData, parameters);
  }
  void VirtualCurrency(const VirtualCurrencyEvent& change, Parameters parameters) override {
    // The fields follow the parameter order of the generated function. Optional ones that are
    // unset are left out of the table.
    Begin().Send(schema::CreateVirtualCurrencyEvent, change.reason, change.currency, change.amount,
                 change.totalAmount, change.userAction, change.latticeType, change.levelIndex,
                 change.objectId, parameters);
  }
  void SoftCurrency(int amount, Text currency, int maxGauge, bool userAction,
                    Parameters parameters) override {
    Begin().Send(schema::CreateSoftCurrencyEvent, amount, currency, maxGauge, userAction, parameters);
  }
  void Login(Text service, Parameters parameters) override {
    Begin().Send(schema::CreateLoginEvent, service, parameters);
  }
  void LowMemoryWarning(Parameters parameters) override {
    Begin().Send(schema::CreateLowMemoryWarningEvent, parameters);
  }
  void CollectionUnit(const CollectionUnitEvent& unit, Parameters parameters) override {
    Begin().Send(schema::CreateCollectionUnitEvent, unit.type, unit.amount, unit.reason, unit.reasonAmount,
                 unit.rarity, unit.theme, unit.objectId, unit.themeCount, unit.totalItems, unit.unlockedItems,
                 unit.userAction, parameters);
  }
  void CollectionTransition(Text objectId, Parameters parameters) override {
    Begin().Send(schema::CreateCollectionTransitionEvent, objectId, parameters);
  }

  void SetUserId(Text value) override { Begin().Send(schema::CreateSetUserIdProp, value); }
  void SetCustomUserProperty(const NameValue& userProperty) override { Begin().SendProperty(userProperty); }
  void SetGameLanguage(Text language) override { Begin().Send(schema::CreateSetGameLanguageProp, language); }
  void SetDifficultyMax(int index) override { Begin().Send(schema::CreateSetDifficultyMaxProp, index); }
  void SetLoginService(Text value) override { Begin().Send(schema::CreateSetLoginServiceProp, value); }
  void SetStockCoins(int value) override { Begin().Send(schema::CreateSetStockCoinsProp, value); }
  void SetStopPub(StopPubType type) override {
    // The number is carried over unchanged, so both enums must give the same number to the same
    // meaning.
    Begin().Send(schema::CreateSetStopPubProp, static_cast<schema::StopPubType>(type));
  }

  // The braces build the Envelope directly in the caller's temporary; it holds a scoped_lock and
  // so can be neither copied nor moved.
  Envelope Begin() { return {workspace_, *library_}; }

  // For tables that begin with the level's id, index and kind; the fields passed in follow these
  // three.
  template <class Create, class... Fields>
  void SendInLevel(Create create, const LevelContext& level, const Fields&... fields) {
    Begin().Send(create, level.leveId, level.levelIndex, level.latticeType, fields...);
  }

  std::shared_ptr<platform::INativeLibrary> library_;
  Envelope::Workspace workspace_;
};

// The ending shows the type of a number: 5 as an integer gives "5L", 2.5 gives "2.5d" as a double
// and "2.5f" as a float.
std::string Describe(const std::string& text) { return text; }
std::string Describe(std::int64_t number) { return fmt::format("{}L", number); }
std::string Describe(double number) { return fmt::format("{}d", number); }
std::string Describe(float number) { return fmt::format("{}f", number); }
std::string Describe(bool flag) { return flag ? "True" : "False"; }

}  // namespace

// The visit picks the overload by the type held, so a parameter "score" with the integer 5 reads
// "score: 5L".
std::string NameValue::ToString() const {
  return Name + ": " + std::visit([](const auto& value) { return Describe(value); }, Value);
}

// The logger shares ownership of the library, which therefore lives at least as long as the logger
// does.
std::shared_ptr<IEventLogger> MakeNativeEventLogger(std::shared_ptr<platform::INativeLibrary> library) {
  return std::make_shared<NativeEventLogger>(std::move(library));
}

}  // namespace lorvane::native
