// The pill that shows a balance, for the header and for popups that have a counter of their own.
#pragma once

#include "contracts/currency/currency_type.h"
#include "hud/wallet/wallet_behaviour.h"
#include "presentation/kit/kit.h"

namespace lorvane::hud {

// Adds the pill to the box, as "counter".
presentation::Control<WalletBehaviour> AddWalletCounter(const presentation::Box& parent,
                                                        contracts::CurrencyType currency);

// Makes a row that is already placed into such a pill. More may be put in it afterwards.
presentation::Control<WalletBehaviour> MakeWalletCounter(const presentation::Box& row,
                                                         contracts::CurrencyType currency);

}  // namespace lorvane::hud
