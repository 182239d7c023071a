/*
 * Builds the text of a support request from the device, the saved profile and the sign-in state,
 * and hands it to the device's mail composer. Send joins three blocks of label:value lines under a
 * "--" line, and SendMail delivers them, through a mailto address if the composer fails.
 */
#include "engagement/settings/support_mail.h"

#include "backend/sign_in/login_marker.h"
#include "data/profile/user_data.h"
#include "data/words/corpus.h"
#include "engine/text/culture.h"
#include "foundation/result.h"
#include "foundation/settings/settings.h"
#include "foundation/utilities/urls.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/device_id.h"

namespace lorvane::engagement {
namespace {

template <class Value>
std::string Line(std::string_view label, const Value& value) {
  // Each line brings its own line break, so the blocks can be joined with a plain +: "Coins" and
  // 120 give "Coins:120".
  return fmt::format("{}:{}\n", label, value);
}

}  // namespace

void SendMail(platform::IDevice& device, const platform::Mail& mail) {
  // An error from the composer stops here and leads to the second way of opening a mail.
  if (Try([&] { device.ComposeMail(mail); }).IsErr())
    device.OpenUrl(MailtoUrl(mail.Recipient, {}, mail.Body));
}

void SupportMail::Send() const {
  SendMail(*device_, {.Recipient = settings_->Get<std::string>("support_address"),
                      .Subject = "Lorvane Support",
                      .Body = "--\n" + DeviceLines() + ProgressLines() + AccountLines()});
}

std::string SupportMail::DeviceLines() const {
  const platform::DeviceDescription device = device_->Describe();
  // Version 1.2.0 with build id 345 reads "v1.2.0-345".
  const std::string version =
      fmt::format("v{}-{}", settings_->Version(), settings_->Get<std::string>("build_id"));
  return Line("Device", device.Model) + Line("OS", device.Platform) +
         Line("OS version", device.OperatingSystem) + Line("App version", version) +
         Line("Device language", Culture::Current().Name()) + Line("App ID", settings_->ApplicationId());
}

std::string SupportMail::ProgressLines() const {
  const data::UserData& profile = *userData_;
  const bool expert = profile.ExpertModeUnlocked();
  // Once expert mode is unlocked, highest_level counts on the expert track, and the extra expert
  // line tells the reader so. level_index stays on the main track in both cases.
  const auto& highest = expert ? profile.HighestUnlockedExpertLevel : profile.HighestUnlockedMainLevel;
  return (expert ? Line("expert_mode_unlocked", true) : "") + Line("highest_level", highest.Value()) +
         Line("level_index", profile.LastPlayedMainLevel.Value()) + Line("Coins", profile.AccountBalance()) +
         Line("game_language", corpus_ ? data::LanguageName(corpus_->Language()) : "");
}

std::string SupportMail::AccountLines() const {
  // Account and provider appear twice, from the login marker and from the crash reporter's
  // metadata, so that a difference between the two shows.
  return Line("Device ID", deviceId_->Value) + Line("UserId", userData_->UserId()) +
         fmt::format("Account:{} Provider:{} Connected:{}\n", loginMarker_->CloudUserId(),
                     loginMarker_->ProviderId(), userData_->Connected() ? "True" : "False") +
         Line("Reported account", crashReporter_->Metadata(platform::CloudUserIdMetadata)) +
         Line("Reported provider", crashReporter_->Metadata(platform::CloudProviderIdMetadata));
}

}  // namespace lorvane::engagement
