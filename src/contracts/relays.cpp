/*
 * Registers the relay streams with a container, in two groups that differ in how long their
 * streams live. Nothing is pushed or subscribed here: senders and listeners each take a stream
 * from the container, and so need not know each other. Both must reach the same object, because a
 * value pushed into one stream is heard only by those subscribed to that one.
 */
#include "contracts/relays.h"

#include "contracts/ads/rewarded_video_streams.h"
#include "contracts/collections/collection_progress.h"
#include "contracts/collections/collection_reports.h"
#include "contracts/currency/bankruptcy_stream.h"
#include "contracts/currency/currency_update_stream.h"
#include "contracts/currency/purchase_initiated_stream.h"
#include "contracts/currency/purchase_report_stream.h"
#include "contracts/daily/daily_puzzle.h"
#include "contracts/level/badge_unlocked_stream.h"
#include "contracts/level/level_streams.h"
#include "contracts/level/watering_can_process.h"
#include "contracts/navigation/active_view.h"
#include "contracts/navigation/navigation_blocked_stream.h"
#include "contracts/session/auth_signed_in_stream.h"
#include "contracts/session/language_changed_stream.h"
#include "contracts/session/user_streams.h"
#include "contracts/tournament/screen_signals.h"
#include "foundation/binding.h"

namespace lorvane::contracts {

// These hold or carry what must still be there after a scene has gone. NavigationActiveView, for
// one, keeps the current view in a property, which would fall back to None if the object were made
// anew with each scene.
void RootRelaysInstaller(Container& container) {
  // The class is named beside its interface because IUserChangedStream only lets others listen:
  // SetUser exists on the class alone, and whoever sets the profile must ask for that.
  container.Bind<UserChangedStream, UserChangedStream, IUserChangedStream>();
  container.Bind<PurchaseInitiatedStream, PurchaseInitiatedStream, IPurchaseInitiatedStream>();
  BindStream<PurchaseReportStream, IPurchaseReportStream>(container);
  BindStream<NavigationActiveView, INavigationActiveView, INavigationActiveViewReport>(container);
  BindStream<AuthSignedInStream, IAuthSignedInStream, IAuthSignedInSubject>(container);
  BindStream<StartupCompletedStream, IStartupCompletedStream, IStartupCompletedSubject>(container);
}

// State kept in these streams starts afresh with each new object: navigation is then not blocked,
// and no watering can process is in use.
void GameSceneRelaysInstaller(Container& container) {
  BindStream<NavigationBlockedStream, INavigationBlockedStream>(container);
  BindStream<LanguageChangedStream, ILanguageChangedStream>(container);

  // IWordWritingStream and ILoadNextLevelStream have no method to push with, so the code that
  // pushes needs the concrete class, and both are bound under it too.
  container.Bind<WordWritingStream, WordWritingStream, IWordWritingStream>();
  container.Bind<LoadNextLevelStream, LoadNextLevelStream, ILoadNextLevelStream>();
  // Here the pushing side has an interface of its own, so senders can do without the concrete
  // class.
  BindStream<LevelCompleteStream, ILevelCompleteStream, ILevelCompleteLauncherStream>(container);
  BindStream<BadgeUnlockedStream, IBadgeUnlockedStream, IBadgeUnlockedSubject>(container);
  BindStream<ExpertModeUnlockedStream, IExpertModeUnlockedStream>(container);
  BindStream<LastLevelIncentiveGained, ILastLevelIncentiveGained>(container);
  BindStream<NoPuzzleStream, INoPuzzleStream>(container);
  BindStream<WateringCanProcessInUse, IWateringCanProcessInUse>(container);
  BindStream<DailyPuzzleScoreUpdateStream, IDailyPuzzleScoreUpdateStream>(container);

  BindStream<CollectibleCategoryCompletedStream, ICollectibleCategoryCompletedStream>(container);
  BindStream<CollectibleRewardedStream, ICollectibleRewardedStream>(container);
  BindStream<CollectionUnitGivenStream, ICollectionUnitGivenStream>(container);
  BindStream<CollectionTransitionStream, ICollectionTransitionStream>(container);
  BindStream<CurrencyUpdateStream, ICurrencyUpdateStream>(container);
  BindStream<BankruptcyStream, IBankruptcyStream>(container);
  BindStream<RewardedVideoRequestedStream, IRewardedVideoRequestedStream>(container);
  BindStream<RewardedVideoCompletedStream, IRewardedVideoCompletedStream>(container);
  BindStream<RewardedProcessCompletedStream, IRewardedProcessCompletedStream>(container);

  BindStream<ServiceUpdateStream, IServiceUpdateStream>(container);
  BindStream<PseudoChangedStream, IPseudoChangedStream>(container);
  BindStream<AvatarChangedStream, IAvatarChangedStream>(container);
}

}  // namespace lorvane::contracts
