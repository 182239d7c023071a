#include "screens/shared/period_end_popup.h"

#include "engine/ui/particle_system.h"
#include "hud/wallet/wallet_counter.h"
#include "presentation/sound/play_sfx_behaviour.h"

namespace lorvane::screens {

using namespace presentation;

PeriodEndPopupExposer BuildPeriodEndPopup(Kit& kit, const LocalizedString& title,
                                          std::string_view entrantsIcon, std::string_view trophyPicture) {
  const PopupFrame popup = kit.Popup(title);
  const Box body = popup.Body();
  const auto counter = hud::AddWalletCounter(body, contracts::CurrencyType::Coins);
  const PeriodResultExposer result = AddPeriodResult(body, entrantsIcon, trophyPicture);
  const auto confetti = popup.Screen().Confetti().Hidden();
  return {{popup,
           // The music steps aside for the fanfare, and is back in full as it ends.
           popup.InMotion()
               .Signal(SfxSignal(Sfx::TournamentEnd,
                                 &PlaySfxBehaviour::PlaySfxWithMusicFade_1010_FadePlayFadeEnd))
               .Then()
               .PopIn(result.medal)
               .Activate(confetti)},
          result,
          body.Button("double", Tone::Video, Text("Result/Double")).WithIcon("icons/video"),
          body.Button("continue", Tone::Confirm, Text("Common/Continue")),
          counter};
}

}  // namespace lorvane::screens
