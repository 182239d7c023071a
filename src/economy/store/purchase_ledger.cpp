/*
 * Credits a purchase and confirms it to the store in two separate steps, with the profile's list
 * of credited transaction ids as the link between them. A purchase that is already listed skips
 * the credit but is still confirmed, and its entry goes once the store has let go of it.
 */
#include "economy/store/purchase_ledger.h"

#include <algorithm>

#include "data/profile/user_data.h"
#include "economy/store/iap_manager.h"

namespace lorvane::economy {

void PurchaseLedger::Settle(const StoreProduct& purchase, const Action& credit) {
  data::TextList credited = userData_->CreditedTransactionIds();
  if (std::ranges::find(credited, purchase.TransactionId) == credited.end()) {
    credit();
    credited.push_back(purchase.TransactionId);
    userData_->SetCreditedTransactionIds(credited);
  }
  Tasks.Forget(ConfirmOnceSaved(purchase));
}

Task<> PurchaseLedger::ConfirmOnceSaved(StoreProduct purchase) {
  co_await WaitWhile([this] { return userData_->IsDirty(); }, Lifetime());
  while (!iapManager_->ConsumeProduct(purchase)) co_await Delay(RetryInterval, Lifetime());

  // Read afresh, because other purchases may have been entered during the waits; writing back an
  // older copy would lose them.
  data::TextList credited = userData_->CreditedTransactionIds();
  std::erase(credited, purchase.TransactionId);
  userData_->SetCreditedTransactionIds(credited);
}

}  // namespace lorvane::economy
