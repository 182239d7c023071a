// What the store tells analytics of each purchase. It outlives the scenes.
#pragma once

#include <optional>
#include <string>

#include "contracts/pushable_stream.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

struct PurchaseReport {
  std::string ProductId;
  std::string StoreSpecificId;
  // The catalogue's tag for the product, if it is in the catalogue.
  std::optional<std::string> Tag;
  // In decimal digits, such as "0.99".
  std::string LocalizedPrice;
  std::string IsoCurrencyCode;
  std::string TransactionId;
  std::string Receipt;
  // Known to come from the store's test environment.
  bool IsTest = false;
};

// Push before crediting the wallet: the credit is reported with the latest purchase.
class IPurchaseReportStream : public IPushableStream<PurchaseReport> {};
class PurchaseReportStream final : public SubjectStream<IPurchaseReportStream> {};

}  // namespace lorvane::contracts
