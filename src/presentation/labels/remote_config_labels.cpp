/*
 * Both labels take their value from the configuration by key, but the first is rewritten with each
 * configuration and the second is written once.
 */
#include "presentation/labels/remote_config_labels.h"

#include "contracts/level/level_streams.h"
#include "engine/text/localized_label.h"
#include "foundation/remote_config/remote_config_stream.h"

namespace lorvane::presentation {

void RemoteConfigLocalizedBehaviour::OnInjected() {
  // Switched off before subscribing, because a configuration delivered during Subscribe would
  // otherwise be hidden again.
  label_->SetEnabled(false);
  remoteConfig_
      ->Subscribe([this](const RemoteConfigPtr& config) {
        ShowText(*label_, localizedString_.With(config->GetString(key_))).SetEnabled(true);
      })
      .AddTo(Disposable);
}

void HintLockedMessageBehaviour::OnInjected() {
  // Only the first load counts, paired with the latest configuration, which must have come by
  // then.
  levelLoaded_->Take(1)
      .AsUnit()
      .WithLatestFrom(*remoteConfig_,
                      [this](Unit, const RemoteConfigPtr& config) { return config->GetInt(key_); })
      .Subscribe([this](int world) { ShowText(*label_, localizedString_.Named("WorldName", world)); })
      .AddTo(Disposable);
}

}  // namespace lorvane::presentation
