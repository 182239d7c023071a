/*
 * Drives the bridge to the native runtime against a fake library. Calls go down through
 * CoreServices and Experiment and are recorded as text, with return codes preset in Answers;
 * events come up as encoded bytes and are passed on to subscribers. Experiment shares the core
 * because some of its calls are allowed only before the core has started. Events raised on the
 * main thread arrive at once, those from other threads on the next frame.
 */
#include "native/bridge/core_services.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/core/container.h"
#include "native/experiments/experiment.h"
#include "native/native_installer.h"
#include "support/engine/loop_test.h"
#include "support/engine/recorder.h"
#include "support/foundation/test_system.h"
#include "support/native/fake_native_library.h"

namespace lorvane::native {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

class CoreServicesTest : public LoopTest {
 protected:
  // The order of these members matters: the core is built from the library, and the experiment
  // from both. They share one fake, so all their calls land in the same list.
  std::shared_ptr<FakeNativeLibrary> library = std::make_shared<FakeNativeLibrary>();
  std::shared_ptr<CoreServices> core = std::make_shared<CoreServices>(library, Installation{"/data", "1.2"});
  Experiment experiment{library, core, {"/data", "1.2"}};
};

// A start can be repeated after an error code or after a RuntimeFailed event. While a start is
// under way, or once the runtime is ready, another Initialize does nothing.
TEST_F(CoreServicesTest, OnlyAFailedStartIsTriedAgain) {
  const Recorder failures(core->Events().RuntimeFailed.OnMainThread());
  EXPECT_EQ(core->GetRuntimeState(), RuntimeState::Uninitialized);
  library->Answers["initialize"] = -3;
  core->Initialize({.SchemaVersion = 0, .AppId = "app"});
  // A schema version of 0 is passed on as 1. The two callbacks are registered on the first attempt
  // only; the retry below repeats just the pointer and the start itself.
  EXPECT_THAT(library->TakeCalls(), ElementsAre("register_log_callback", "register_callback",
                                                "set_jvm_pointer", "initialize 1 app"));
  EXPECT_EQ(failures.Values.at(0).Message, "vantor_initialize returned error code -3.");
  // A bad return code reaches subscribers as an event but isn't logged, unlike the failure event
  // that the library sends later.
  EXPECT_THAT(Log.TakeErrors(), IsEmpty());

  library->Answers.clear();
  core->Initialize({.SchemaVersion = 2, .AppId = "app"});
  core->Initialize({});
  EXPECT_THAT(library->TakeCalls(), ElementsAre("set_jvm_pointer", "initialize 2 app"));

  library->Emit(events::RuntimeFailedEventT{.error_code = "E1", .message = "broken"});
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("[Vantor.Core.Services] Runtime failed: E1 — broken"));
  core->Initialize({});
  library->Emit(events::RuntimeReadyEventT{});
  core->Initialize({});
  // Of the last two Initialize calls only the one between failure and ready gets through.
  EXPECT_THAT(library->TakeCalls("initialize"), SizeIs(1));
}

TEST_F(CoreServicesTest, ReadsAnEnvelopeLaidOutByHand) {
  // The bytes are built slot by slot instead of with the generated code, so the test notices if
  // the layout that the reader expects shifts. Slot 2 of the failure table is never written, and a
  // reader gets that field's default.
  flatbuffers::FlatBufferBuilder builder;
  const auto slot = [](int index) { return flatbuffers::FieldIndexToOffset(index); };
  // FlatBuffers allows no nesting while a table is being built, so the string has to exist before
  // StartTable, and the inner table has to be ended before the envelope is begun.
  const auto placement = builder.CreateString("Regular");
  auto start = builder.StartTable();
  builder.AddElement<std::int8_t>(slot(0), 1, 0);
  builder.AddOffset(slot(1), placement);
  builder.AddElement<std::int8_t>(slot(3), 5, 0);
  // All 64 bits are set, which read as a signed number is the -1 expected at the end.
  builder.AddElement<std::uint64_t>(slot(4), ~0ull, 0);
  const flatbuffers::Offset<void> failure(builder.EndTable(start));
  start = builder.StartTable();
  // A union takes two slots: the type of the payload goes in slot 1 and the payload itself in slot
  // 2.
  builder.AddElement<std::uint8_t>(slot(1), 6, 0);
  builder.AddOffset(slot(2), failure);
  builder.Finish(flatbuffers::Offset<void>(builder.EndTable(start)));

  core->Initialize({});
  const Recorder failures(core->Events().AdShowFailed.OnMainThread());
  // The spare byte lets the message start at index 1, off the alignment that its wider fields
  // would have. The reader can't assume that the library hands over aligned memory.
  std::vector<std::uint8_t> misaligned(builder.GetSize() + 1);
  std::copy_n(builder.GetBufferPointer(), builder.GetSize(), &misaligned[1]);
  library->OnEvent(&misaligned[1], static_cast<std::int32_t>(builder.GetSize()));

  EXPECT_THAT(failures.Values, ElementsAre(testing::FieldsAre(AdFormat::Rewarded, "Regular",
                                                              AdShowFailReason::CooldownNotReached,
                                                              AdCooldownKind::AnotherAdOnScreen, -1)));
}

TEST_F(CoreServicesTest, NothingThatGoesWrongWithAnEventReachesTheLibrary) {
  core->Initialize({});
  const Recorder closed(core->Events().RewardedClosed.OnMainThread());
  auto truncated = platform::EncodeEvent(events::RewardedClosedEventT{.placement = "Regular"});
  // The cut takes the end off a valid message and leaves its start intact, so the damage shows
  // only when the content is checked.
  truncated.resize(truncated.size() - 6);
  library->EmitBytes(truncated);

  flatbuffers::FlatBufferBuilder builder;
  // This envelope names a payload type but carries no payload, a case that is reported separately
  // from malformed bytes.
  builder.Finish(events::CreateEventEnvelope(builder, events::EventPayload::RewardedClosedEvent));
  library->OnEvent(builder.GetBufferPointer(), static_cast<std::int32_t>(builder.GetSize()));
  // A null buffer is ignored without a log entry, even with a size of 8, which is why four faults
  // leave only three errors.
  library->OnEvent(nullptr, 8);

  const Subscription faulty =
      core->Events().CloudReady.Subscribe([](Unit) { throw std::logic_error("oops"); });
  library->Emit(events::CloudReadyEventT{});

  EXPECT_THAT(closed.Values, IsEmpty());
  EXPECT_THAT(Log.TakeErrors(),
              ElementsAre(HasSubstr("malformed"), HasSubstr("no payload"), HasSubstr("oops")));
}

TEST_F(CoreServicesTest, WhatComesOnAnotherThreadWaitsForTheNextFrame) {
  core->Initialize({});
  const Recorder clicks(core->Events().BannerClicked.OnMainThread());
  Recorder gone(core->Events().BannerClicked.OnMainThread());
  // The thread is joined before anything is checked, so both clicks and the log line are already
  // waiting when one recorder stops.
  std::jthread([&] {
    library->Emit(events::AdClickedEventT{.format = platform::ByteOf(AdFormat::Rewarded)});
    library->Emit(events::AdClickedEventT{.format = platform::ByteOf(AdFormat::Banner)});
    // The length rules, not the terminator: 9 characters are exactly "only this".
    library->OnLog(platform::NativeLogLevel::Error, "only this, not the rest", 9);
  }).join();
  // Stopping after the event was raised but before the frame that delivers it must still keep the
  // event away from this recorder.
  gone.Stop();
  EXPECT_EQ(clicks.Count() + Log.ErrorCount(), 0);

  StepFrames();
  // Only the banner click counts; the rewarded one has another format and doesn't reach this
  // stream.
  EXPECT_EQ(clicks.Count(), 1);
  EXPECT_EQ(gone.Count(), 0);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("only this"));
}

TEST_F(CoreServicesTest, TheConsentFormAppliesWhateverTheAnswerWas) {
  using enum ConsentStatus;
  // The flag is what the consent status gives by itself. Once the privacy options are Required the
  // form applies for each status, even Unknown and NotRequired.
  for (const auto& [consent, applies] : {std::pair{Unknown, false},
                                         {NotRequired, false},
                                         {Required, true},
                                         {Obtained, true},
                                         {Denied, true}}) {
    library->Consent = consent;
    library->PrivacyOptions = PrivacyOptionsStatus::NotRequired;
    EXPECT_EQ(core->IsConsentFormApplicable(), applies);
    library->PrivacyOptions = PrivacyOptionsStatus::Required;
    EXPECT_TRUE(core->IsConsentFormApplicable());
  }
}

TEST_F(CoreServicesTest, NegativeCountersMigrateAsZero) {
  // Each argument is raised to zero on its own, so the 7 between the negative ones passes
  // unchanged.
  core->Migrate(-1, 7, -2, -0.5);
  EXPECT_THAT(library->TakeCalls(), ElementsAre("migrate 0 7 0 0"));
}

TEST_F(CoreServicesTest, OnlyAnExactVariantIsOne) {
  library->Variant = "GT-580_NoExpert_main_default";
  // The enumerator ends in an underscore that the library's text doesn't have, so the two
  // spellings have to be mapped and can't be taken from one another.
  EXPECT_EQ(experiment.GetVariant(), AbTestVariant::GT_580_NoExpert_main_default_);
  // Each of these throws instead of falling back to some variant. The match is case-sensitive, and
  // a null text, the marker texts and "default" each get a complaint that tells the cause apart.
  for (const auto& [text, complaint] : std::vector<std::pair<const char*, const char*>>{
           {nullptr, "Unexpected A/B variant"},
           {"gt-580_main_noad", "native runtime: gt-580_main_noad"},
           {"__preconditions_missing__:game_language", "input 'game_language' is unset"},
           {"__delayed__", "no A/B assignment is active"},
           {"default", "dormant"},
       }) {
    library->Variant = text;
    EXPECT_THAT([&] { experiment.GetVariant(); }, ThrowsMessage<ExperimentError>(HasSubstr(complaint)));
  }
}

TEST_F(CoreServicesTest, AssignmentsMigrateOnlyBeforeTheStart) {
  experiment.MigrateAssignment(AbTestId::GT_580, "all", "GT-580_main_NoAd");
  // The version at the end comes from the Installation given to the experiment, not from the
  // caller.
  EXPECT_THAT(library->TakeCalls(), ElementsAre("ab_migrate_assignment GT-580 all GT-580_main_NoAd 1.2"));
  core->Initialize({});
  // Initialize has been called but no ready event has come, and that is already too late. The
  // state is checked before the library is called, as the empty list of ab_ calls shows.
  EXPECT_THAT([&] { experiment.MarkAsOldDevice(); },
              ThrowsMessage<ExperimentError>(HasSubstr("Current state: Initializing.")));
  EXPECT_THROW(experiment.TriggerAssignment(AbTestId{2}), std::out_of_range);
  EXPECT_THAT(library->TakeCalls("ab_"), IsEmpty());
}

TEST_F(CoreServicesTest, TheGameStartsEvenIfAnOldDeviceCannotBeMarked) {
  TestSystem system;
  system.Files.Write("user-defaults.json", "{}");
  library->Answers["ab_mark_as_old_device"] = -7;
  Container root;
  system.Install(root);
  // The fake has to be bound before the installer runs, because the installer itself marks the
  // device and starts the runtime. The error from marking is logged, and the start still follows.
  root.BindInstance<platform::INativeLibrary>(library);
  NativeServicesInstaller(root);

  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("MarkAsOldDevice failed: unknown error code -7.")));
  EXPECT_THAT(library->TakeCalls("initialize"), SizeIs(1));
}

}  // namespace
}  // namespace lorvane::native
