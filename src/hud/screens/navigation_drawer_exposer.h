// The side menu's controls. Its switches are driven by the settings, and the rest by the shell.
#pragma once

#include "engine/scene/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/animation/playable_asset_data.h"
#include "presentation/controls/improved_toggle.h"

namespace lorvane::hud {

struct NavigationDrawerExposer {
  // In front of the header, behind the popups.
  static constexpr int SortingOrder = 900;

  Ref<engine::Canvas> Canvas;
  presentation::PlayableAssetData ViewInPlayableData;
  presentation::PlayableAssetData ViewOutPlayableData;
  Ref<Button> CloseButton;
  // The dimmed screen beside the menu.
  Ref<Button> OutsideButton;

  Ref<Button> HomeButton;
  Ref<Button> ShopButton;
  Ref<Button> BadgesButton;
  Ref<Button> CollectionButton;
  Ref<Button> AvatarButton;

  Ref<presentation::ImprovedToggle> MusicToggle;
  Ref<presentation::ImprovedToggle> SoundEffectsToggle;
  Ref<presentation::ImprovedToggle> VibrationsToggle;

  Ref<Button> LanguageButton;
  Ref<Button> ConnectButton;
  Ref<Button> RateButton;
  Ref<Button> HelpButton;
  Ref<Button> ShareButton;
  Ref<Button> GdprButton;
  Ref<Button> CmpButton;
  Ref<Button> GamesServiceButton;

  Ref<SceneObject> AuthenticationStatusObject;
  Ref<Label> AuthenticatedText;
  Ref<Button> DeleteAccountButton;
  Ref<Label> VersionNumberText;
};

}  // namespace lorvane::hud
