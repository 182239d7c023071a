/*
 * Turns a server row into the model that a ranked row displays, with the score rounded and the
 * reward text unpacked.
 */
#include "screens/shared/ranked_item_model.h"

#include "backend/lists/rows.h"
#include "screens/shared/server_values.h"

namespace lorvane::screens {

RankedItemModel RankedItemModel::Of(const backend::RankedRow& row) {
  // A missing reward becomes an empty text, which ReadReward takes as no reward rather than as
  // malformed.
  const contracts::LeaderboardReward reward = ReadReward(row.Reward.value_or(""));
  return {.UserId = row.Id,
          .Rank = row.Rank,
          .Score = RoundScore(row.Score),
          .CoinsReward = reward.CoinsCurrency,
          .EventReward = reward.EventCurrency,
          .DisplayName = row.DisplayName,
          .ProfilePictureId = row.PictureId.value_or("")};
}

}  // namespace lorvane::screens
