/*
 * Keeps the unconfirmed sales and a count of all sales made in one JSON file, read back by the
 * constructor. Open and Close change a copy of the list and hand it to Commit, which writes the
 * file first and takes over the new state only if that worked.
 */
#include "desktop/store/till.h"

#include "desktop/system/json_file.h"
#include "engine/core/log.h"

namespace lorvane::desktop {
namespace {

constexpr std::string_view File = "store.json";

Json ToJson(const Sale& sale) {
  return Json::Object{{"product", sale.ProductId}, {"transaction", sale.TransactionId}};
}

}  // namespace

Till::Till(platform::IFiles& files) : files_(files) {
  const Json stored = ReadJsonObjectOrEmpty(files, File);
  salesMade_ = stored["sales_made"].Or<std::uint32_t>(0);
  for (const Json& sale : stored["unconfirmed"].Items()) {
    unconfirmed_.push_back({sale["product"].Text(), sale["transaction"].Text()});
  }
}

std::optional<Sale> Till::Open(const std::string& productId, const std::string& idPrefix) {
  // After four sales, the prefix "p" gives "p-5". Closing a sale does not lower the count, so its
  // number is not used again.
  const Sale sale{productId, fmt::format("{}-{}", idPrefix, salesMade_ + 1)};
  std::vector<Sale> sales = unconfirmed_;
  sales.push_back(sale);
  if (!Commit(std::move(sales), salesMade_ + 1)) return std::nullopt;
  return sale;
}

bool Till::Close(const std::string& transactionId) {
  std::vector<Sale> sales = unconfirmed_;
  const auto closed =
      std::erase_if(sales, [&](const Sale& sale) { return sale.TransactionId == transactionId; });
  // An id that is not on the list counts as closed, so confirming twice succeeds without a write.
  // False means that the write failed.
  return closed == 0 || Commit(std::move(sales), salesMade_);
}

bool Till::Commit(std::vector<Sale> unconfirmed, std::int64_t salesMade) {
  const Json state =
      Json::Object{{"sales_made", salesMade}, {"unconfirmed", Json::ArrayOf(unconfirmed, ToJson)}};
  try {
    files_.Write(File, state.DumpIndented());
  } catch (const std::filesystem::filesystem_error&) {
    log::Exception(std::current_exception(), "The test store cannot keep its record");
    return false;
  }
  // Reached only after the write, so that memory never runs ahead of the file.
  unconfirmed_ = std::move(unconfirmed);
  salesMade_ = salesMade;
  return true;
}

}  // namespace lorvane::desktop
