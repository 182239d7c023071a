/*
 * Wires the calendar's buttons to the screen and to the game. Setup puts today on the screen,
 * follows the replay price, then subscribes to the browsing and the playing buttons; the
 * subscriptions go to Disposable. Browsing acts on the exposer, while the play and replay buttons
 * pass through PlayClicks, which tells the view entity the chosen day before anything starts.
 */
#include "modes/daily_puzzle/calendar/calendar_controller.h"

#include "data/profile/user_data.h"
#include "foundation/remote_config/remote_config_stream.h"
#include "hud/common_injectables.h"
#include "modes/daily_puzzle/calendar/calendar_view_entity.h"
#include "modes/daily_puzzle/calendar/month_behaviour.h"
#include "modes/daily_puzzle/replay_vendor.h"
#include "navigation/views/i_navigation_manager.h"
#include "presentation/backgrounds/background_exposer.h"
#include "presentation/sound/sfx_controller.h"

namespace lorvane::modes {

void DailyPuzzleViewController::InitializeController() {
  Tasks.Forget(exposer_->BlurBackground(backgroundExposer_->RootCamera()));
  // Set before Today(), which fills in the month for the first time. Today() also sets the month
  // the arrows count from, which SelectDay relies on.
  exposer_->Month->SetCulture(CalendarCulture(common_->UserData->PreferredLocale()));
  exposer_->Today();
  common_->RemoteConfigStream
      ->Subscribe([this](const RemoteConfigPtr& config) {
        exposer_->SetReplayCost(config->GetInt(CalendarReplay.CostKey));
      })
      .AddTo(Disposable);
  WatchBrowsing();
  WatchPlaying();
}

void DailyPuzzleViewController::WatchBrowsing() {
  exposer_->Month->TappedDays()
      .Subscribe([this](DateTime day) {
        exposer_->SelectDay(day);
        viewEntity_->SetLastSelectedDay(day);
      })
      .AddTo(Disposable);
  // The arrows and Today change the day on the screen but not the remembered one; PlayClicks
  // brings that up to date.
  OnBrowse(exposer_->PreviousMonthButton, &DailyPuzzleCameraExposer::PreviousMonth);
  OnBrowse(exposer_->NextMonthButton, &DailyPuzzleCameraExposer::NextMonth);
  OnBrowse(exposer_->TodayButton, &DailyPuzzleCameraExposer::Today);
  exposer_->MainGameButton->OnClickAsObservable()
      .Subscribe([this] { common_->NavigationManager->Get(contracts::ViewEntityId::Home)->TryToGoTo(); })
      .AddTo(Disposable);
}

void DailyPuzzleViewController::OnBrowse(const Ref<Button>& button,
                                         void (DailyPuzzleCameraExposer::*browse)()) {
  button->OnClickAsObservable()
      .Subscribe([this, browse] {
        common_->SfxController->PlayClick();
        std::invoke(browse, *exposer_);
      })
      .AddTo(Disposable);
}

void DailyPuzzleViewController::WatchPlaying() {
  PlayClicks(exposer_->PlayButton).Subscribe([this] { viewEntity_->WantsToPlay(); }).AddTo(Disposable);
  PlayClicks(exposer_->ReplayWithCurrencyButton)
      .Subscribe([this] { replays_->SellForCoins(CalendarReplay); })
      .AddTo(Disposable);
  PlayClicks(exposer_->ReplayWithRewardedButton)
      .Subscribe([this] { replays_->SellForVideo(CalendarReplay); })
      .AddTo(Disposable);
}

Observable<Unit> DailyPuzzleViewController::PlayClicks(const Ref<Button>& button) {
  // Do runs ahead of the subscriber. After a tap on the 5th and then Today on the 9th, Play would
  // load the 5th without this.
  return button->OnClickAsObservable().Do([this] { viewEntity_->SetLastSelectedDay(exposer_->ChosenDay()); });
}

}  // namespace lorvane::modes
