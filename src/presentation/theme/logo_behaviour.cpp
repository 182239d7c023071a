/*
 * Shows the last loaded logo at once, then loads the one for the player's language and swaps it
 * in. With a profile bound, Awake starts the load itself; otherwise each profile from the user
 * stream starts one. LoadedLogo is shared state: Show writes it and the next Awake reads it.
 */
#include "presentation/theme/logo_behaviour.h"

#include "contracts/session/user_streams.h"
#include "data/profile/user_data.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "presentation/theme/theme_exposer.h"

namespace lorvane::presentation {
namespace {

constexpr Seconds ScaleUpTime{1};

}  // namespace

LogoBehaviour::LogoBehaviour(Ref<Image> logoImage, bool scaleUpOnInitialized)
    : logoImage_(std::move(logoImage)), scaleUpOnInitialized_(scaleUpOnInitialized) {}

void LogoBehaviour::ClearReferencedAsset(const Sprite& alphaSprite) { logoImage_->SetSprite(alphaSprite); }

void LogoBehaviour::Awake() {
  if (loadedLogo_->Picture) logoImage_->SetSprite(loadedLogo_->Picture).SetRaycastTarget(false);
  if (userData_) return Load(*userData_);
  userChanged_->Subscribe([this](const std::shared_ptr<data::UserData>& profile) { Load(*profile); })
      .AddTo(Disposable);
}

void LogoBehaviour::Load(const data::UserData& profile) {
  // The profile's locale counts only if it was changed there; otherwise the one selected in
  // Localization applies.
  const std::string locale =
      profile.ChangedLocale() ? profile.PreferredLocale() : localization_->SelectedLocale();
  const std::string address = theme_->LogoDefinition.AddressFor(locale);
  // The callback may run after Load has returned, so it keeps its own copy of the address. An
  // empty sprite is logged and leaves the picture as it was.
  assets_->Load<Sprite>(address)
      .Subscribe([this, address](const Sprite& logo) {
        logo ? Show(logo) : log::Error("Cannot load logo {}", address);
      })
      .AddTo(Disposable);
}

void LogoBehaviour::Show(const Sprite& logo) {
  loadedLogo_->Picture = logo;
  logoImage_->SetSprite(logo);
  if (scaleUpOnInitialized_) Animate(Timeline().Scale(Object(), 0, 1, ScaleUpTime));
}

}  // namespace lorvane::presentation
