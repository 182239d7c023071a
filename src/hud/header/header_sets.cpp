#include "hud/header/header_sets.h"

#include "engine/core/log.h"

namespace lorvane::hud {
namespace {

using contracts::HeaderButtonEnum;
using contracts::ViewEntityId;
using enum HeaderButtonEnum;

constexpr HeaderButtonEnum Wallets = CoinsWallet | EventWallet;
constexpr HeaderButtonEnum EventButtons = Close | Help | EventNotifications;

HeaderSets All(HeaderButtonEnum buttons) { return {buttons, buttons}; }

}  // namespace

std::optional<HeaderSets> HeaderSetsOf(ViewEntityId view, HeaderContext context) {
  switch (view) {
    case ViewEntityId::Home: return All(Settings | Wallets);
    case ViewEntityId::Game:
      return All(Settings | Dictionary | (context.IsDailyPuzzle ? CoinsWallet : Wallets));
    case ViewEntityId::Shop: return HeaderSets{Close | CoinsWallet, Close};
    case ViewEntityId::Collection: return All(EventButtons | Wallets);
    case ViewEntityId::DailyPuzzleCalendar: return All(Close | Help | CoinsWallet);
    case ViewEntityId::Badges: return All(Close | Wallets);
    case ViewEntityId::ChapterSelection:
    case ViewEntityId::LevelSelection: return HeaderSets{Close | Wallets, Close};
    case ViewEntityId::Leaderboard:
      return HeaderSets{EventButtons | Wallets,
                        EventButtons | (context.TournamentAllowsShop ? CoinsWallet : None)};
    case ViewEntityId::Avatar: return All(Close | Help | Wallets);
    case ViewEntityId::Team:
    case ViewEntityId::League: return HeaderSets{Close | Help | Wallets, Close | Help | CoinsWallet};
    case ViewEntityId::EndOfGame:
    case ViewEntityId::DailyEndOfGame: return std::nullopt;
    case ViewEntityId::None: break;
  }
  log::Error("viewId {}: Header State, unknown view", static_cast<int>(view));
  return std::nullopt;
}

}  // namespace lorvane::hud
