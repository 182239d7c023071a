// The test store's record of the purchases that the game has not confirmed yet. It outlives the process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace lorvane::desktop {

struct Sale {
  std::string ProductId;
  std::string TransactionId;
};

// A change that cannot be written is logged, and does not happen.
class Till {
 public:
  explicit Till(platform::IFiles& files);

  const std::vector<Sale>& Unconfirmed() const { return unconfirmed_; }
  // The transaction's id is the prefix and a serial number.
  std::optional<Sale> Open(const std::string& productId, const std::string& idPrefix);
  bool Close(const std::string& transactionId);

 private:
  bool Commit(std::vector<Sale> unconfirmed, std::int64_t salesMade);

  platform::IFiles& files_;
  std::vector<Sale> unconfirmed_;
  std::int64_t salesMade_ = 0;
};

}  // namespace lorvane::desktop
