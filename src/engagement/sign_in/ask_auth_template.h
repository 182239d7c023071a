// The steps of the sign-in popup: why, with whom, waiting, and which progress to keep.
#pragma once

#include <vector>

#include "backend/sign_in/auth_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "navigation/popups/popup_flow_exposer.h"

namespace lorvane::presentation {
class Kit;
}

namespace lorvane::engagement {

struct AskAuthPopupFlowExposer : navigation::PopupFlowExposer {
  struct ProviderChoice {
    backend::SignInProvider Provider;
    // The remote switch of this provider.
    std::string_view EnabledKey;
    Ref<engine::Button> Button;
  };

  // On the card's corner. It leaves before a sign-in, and signs out after one.
  Ref<Button> CancelButton;

  Ref<Label> GiftText;
  Ref<Button> ConnectButton;
  Ref<Button> CloseButton;

  std::vector<ProviderChoice> Providers;

  // The account has a profile.
  Ref<Label> LevelCount;
  Ref<Label> CoinCount;
  Ref<Button> KeepOldButton;
  Ref<Button> OverwriteButton;
  Ref<Button> CancelAlreadyButton;

  // It may have one, which could not be read.
  Ref<Button> OverwriteMaybeButton;
  Ref<Button> CancelAlreadyMaybeButton;

  // Each shows one step in place of the others.
  presentation::PlayableAssetData ToIntro;
  presentation::PlayableAssetData ToConnection;
  presentation::PlayableAssetData ToLoading;
  presentation::PlayableAssetData ToAlreadyConnected;
  presentation::PlayableAssetData ToMaybeAlreadyConnected;
};

AskAuthPopupFlowExposer BuildAskAuthPopup(presentation::Kit& kit);

}  // namespace lorvane::engagement
