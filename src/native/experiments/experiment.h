// The A/B tests, which the native library assigns and stores.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "native/bridge/core_services.h"

namespace lorvane::native {

// How often experts see an interstitial, and the same test for everybody else.
enum class AbTestId { GT_580, GT_580_NoExpert };

enum class AbTestVariant {
  GT_580_main_NoAd,
  GT_580_main_AdsEvery1Game,
  GT_580_main_AdsEvery3Game1,
  GT_580_main_AdsEvery3Game2,
  GT_580_main_AdsEvery3Game3,
  GT_580_main_AdsEvery3Game4,
  GT_580_main_AdsEvery3Game5,
  GT_580_main_AdsEvery3Game6,
  GT_580_main_AdsEvery3Game7,
  GT_580_main_AdsEvery3Game8,
  GT_580_NoExpert_main_default_,
  WaitingForManualAssignment,
};

class ExperimentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps nothing. Whatever the library refuses throws an ExperimentError; an unknown test, std::out_of_range.
class Experiment {
 public:
  Experiment(std::shared_ptr<platform::INativeLibrary> library, std::shared_ptr<const CoreServices> core,
             Installation installation);

  AbTestVariant GetVariant() const;
  bool IsVariant(AbTestVariant variant) const { return GetVariant() == variant; }
  // The library needs the user id and the language first, which it learns from the event logger.
  void TriggerAssignment(AbTestId abtest);
  void UntriggerAssignment();

  bool IsMigrationDone() const;
  // Both must come before CoreServices::Initialize, which reads what they write.
  void MarkAsOldDevice();
  void MigrateAssignment(AbTestId abtest, const std::string& audienceId, const std::string& variantName);

 private:
  void RequireNotStarted(std::string_view caller) const;

  std::shared_ptr<platform::INativeLibrary> library_;
  std::shared_ptr<const CoreServices> core_;
  Installation installation_;
};

}  // namespace lorvane::native
