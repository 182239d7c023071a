/*
 * Plays a store on the desktop: it prices products from a config, asks the player through a sheet
 * and reports to an observer. Connect comes first, since it sets the observer that the later
 * answers call. Answers arrive a frame or more later through answers_, which Disconnect clears. A
 * paid sale is recorded in the till before it is delivered and stays there until Confirm, so a
 * later Connect delivers it again. The modes of the "store" fault bend these steps.
 */
#include "desktop/store/local_store.h"

#include <algorithm>
#include <array>

#include "data/dates/chrono.h"
#include "desktop/native/placeholders.h"
#include "desktop/store/till.h"
#include "engine/assets/pictures.h"
#include "engine/core/container.h"
#include "engine/core/observable.h"
#include "engine/core/packaged.h"
#include "engine/scene/stage.h"
#include "engine/text/culture.h"
#include "platform/device_id.h"
#include "platform/faults.h"
#include "platform/journal.h"
#include "platform/store.h"

namespace lorvane::desktop {
namespace {

using platform::PurchaseFailure;
using platform::StoreListing;
using platform::StoreProduct;
using platform::StoreStartFailure;

constexpr std::string_view Service = "store";
constexpr std::string_view Offline = "offline";
constexpr std::string_view Hang = "hang";
constexpr std::string_view Deferred = "deferred";
// Modes that make Buy fail before a sheet opens, each with its reason. Hang and Deferred are
// absent because they refuse nothing. Keep the size equal to the number of rows: a larger one
// would add a row with an empty mode.
constexpr std::array<std::pair<std::string_view, PurchaseFailure>, 9> FailingModes{{
    {Offline, PurchaseFailure::PurchasingUnavailable},
    {"unavailable", PurchaseFailure::PurchasingUnavailable},
    {"pending", PurchaseFailure::ExistingPurchasePending},
    {"no-product", PurchaseFailure::ProductUnavailable},
    {"bad-signature", PurchaseFailure::SignatureInvalid},
    {"cancel", PurchaseFailure::UserCancelled},
    {"declined", PurchaseFailure::PaymentDeclined},
    {"duplicate", PurchaseFailure::DuplicateTransaction},
    {"fail", PurchaseFailure::Unknown},
}};

// Dollars where English is spoken, and as many euros elsewhere.
StoreProduct Priced(const StoreListing& listing, double price) {
  const Culture culture = Culture::Current();
  const bool inDollars = culture.LanguageCode() == "en";
  // Only the text for the player follows the culture: 4.5 reads "$4.50" in English and "4,50 €"
  // where the decimal mark is a comma, while Price is "4.50" in both.
  const std::string figure = culture.FormatDecimal(price, 2);
  return {.Id = listing.Id,
          .Type = listing.Type,
          .PriceText = inDollars ? "$" + figure : figure + " €",
          .Price = fmt::format("{:.2f}", price),
          .CurrencyCode = inDollars ? "USD" : "EUR"};
}

class LocalStore final : public platform::IStore {
 public:
  explicit LocalStore(Container& container)
      : journal_(container.Resolve<platform::Journal>()),
        faults_(container.Resolve<platform::Faults>()),
        clock_(container.Resolve<IClock>()),
        deviceId_(container.Resolve<platform::DeviceId>().Value),
        placeholders_(container.Resolve<Stage>(), container.Resolve<Pictures>()),
        till_(container.Resolve<platform::IFiles>()) {
    std::vector modes{std::string(Hang), std::string(Deferred)};
    for (const auto& [mode, reason] : FailingModes) modes.emplace_back(mode);
    faults_.Declare(Service, std::move(modes));
  }

  void Connect(std::vector<StoreListing> listings, platform::IStoreObserver& observer) override {
    // A second Connect drops the answers still due from the first and starts with an empty stock.
    Disconnect();
    journal_.Record(Service, "connect");
    observer_ = &observer;
    // Put off by a frame, so that the observer is not called back while it is still inside
    // Connect.
    Later([this, listings = std::move(listings)] { Start(listings); });
  }

  // Clearing the answers also drops deliveries on their way. Their sales remain in the till, and
  // the next successful start takes them up again.
  void Disconnect() override {
    answers_.Clear();
    sheet_.Dispose();
    products_.clear();
  }

  const std::vector<StoreProduct>& Products() const override { return products_; }

  // The fault is looked up when the answer is due, not when the call is made. Listings without a
  // price, or already in stock, are passed over and `onFetched` still runs. Either callback may be
  // empty.
  void FetchMore(std::vector<StoreListing> listings, Action onFetched, FetchFailed onFailed) override {
    Later([=, this] {
      if (!faults_.Is(Service, Offline)) {
        Stock(listings);
        if (onFetched) onFetched();
      } else if (onFailed) {
        onFailed(StoreStartFailure::PurchasingUnavailable, std::string(Offline));
      }
    });
  }

  void Buy(const StoreProduct& product) override {
    journal_.Record(Service, "buy", {{"product", product.Id}});
    if (const auto reason = Refusal(product)) return Fail(product, *reason);
    // The handler keeps its own copy of the product, since the caller's reference may be gone by
    // the time the player answers.
    sheet_ = placeholders_.ShowPurchaseSheet(product.Id, product.PriceText, [this, product](bool accepted) {
      accepted ? Charge(product) : Fail(product, PurchaseFailure::UserCancelled);
      // Comes last, because it ends the subscription that holds the running handler. Until then
      // Refusal turns away every other purchase.
      sheet_.Dispose();
    });
  }

  // The product being replaced plays no part: this is an ordinary purchase of `next`.
  void ReplaceSubscription(const StoreProduct& next, const StoreProduct&) override { Buy(next); }

  // Offline, the till is left alone and the sale stays unconfirmed, to be delivered again at a
  // later start.
  bool Confirm(const std::string& transactionId) override {
    journal_.Record(Service, "confirm", {{"transaction", transactionId}});
    return !faults_.Is(Service, Offline) && till_.Close(transactionId);
  }

 private:
  void Later(Action answer) { TimerFrame(1).Subscribe(std::move(answer)).AddTo(answers_); }

  void Start(const std::vector<StoreListing>& listings) {
    // Neither success nor failure is reported, so the observer is left waiting.
    if (faults_.Is(Service, Hang)) return;
    if (faults_.Is(Service, Offline)) {
      return observer_->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable, std::string(Offline));
    }
    Stock(listings);
    // Reached when no listing has a price in the config.
    if (products_.empty()) return observer_->OnInitializeFailed(StoreStartFailure::NoProductsAvailable, {});
    observer_->OnInitialized();
    // After OnInitialized, so that the observer knows the store is up before old purchases arrive.
    // Deliveries are only scheduled here, so the list does not change under the loop.
    for (const Sale& sale : till_.Unconfirmed()) DeliverOnceApproved(sale);
  }

  void Stock(const std::vector<StoreListing>& listings) {
    for (const StoreListing& listing : listings) {
      const auto price = prices_.Find(listing.Id);
      if (price && !Find(listing.Id)) products_.push_back(Priced(listing, price->As<double>()));
    }
  }

  // The pointer is good only until products_ next changes, as Stock may move the elements.
  const StoreProduct* Find(const std::string& id) const {
    const auto found = std::ranges::find(products_, id, &StoreProduct::Id);
    return found == products_.end() ? nullptr : &*found;
  }

  // An open sheet blocks every purchase, an unconfirmed sale only one of the same product. Both
  // are checked before the fault modes, so they hold whatever mode is set.
  std::optional<PurchaseFailure> Refusal(const StoreProduct& product) const {
    if (!sheet_.IsDisposed() || std::ranges::count(till_.Unconfirmed(), product.Id, &Sale::ProductId) > 0) {
      return PurchaseFailure::ExistingPurchasePending;
    }
    for (const auto& [mode, reason] : FailingModes) {
      if (faults_.Is(Service, mode)) return reason;
    }
    return std::nullopt;
  }

  void Fail(const StoreProduct& product, PurchaseFailure reason) {
    Later([this, product, reason] { observer_->OnPurchaseFailed(product, reason); });
  }

  // The device and the time keep ids apart when profiles travel, or the record is deleted.
  void Charge(const StoreProduct& product) {
    // The sale is on record before anything is delivered, so one cut short by a crash is found
    // again at the next start. If it cannot be written, the purchase fails and nothing is
    // delivered.
    const auto sale =
        till_.Open(product.Id, fmt::format("{}-{}", deviceId_, data::Chrono::NowToSeconds(clock_)));
    if (!sale) return Fail(product, PurchaseFailure::Unknown);
    // The notice does not replace the delivery, which waits below until the mode is switched off.
    if (faults_.Is(Service, Deferred)) Later([this, product] { observer_->OnPurchaseDeferred(product); });
    DeliverOnceApproved(*sale);
  }

  void DeliverOnceApproved(const Sale& sale) {
    // A sale from an earlier run may be of a product that is no longer stocked. It is still
    // delivered, with its id but no price or type.
    const StoreProduct* known = Find(sale.ProductId);
    StoreProduct bought = known ? *known : StoreProduct{.Id = sale.ProductId};
    bought.TransactionId = sale.TransactionId;
    bought.Receipt = Json(Json::Object{{"store", "test"}, {"transaction", sale.TransactionId}}).Dump();
    // Passes over one update, then looks at the mode in each frame. First ends the stream at the
    // first match, so one call delivers once.
    EveryUpdate()
        .Skip(1)
        .First([this] { return !faults_.Is(Service, Deferred); })
        .Subscribe([this, bought] { observer_->ProcessPurchase(bought); })
        .AddTo(answers_);
  }

  platform::Journal& journal_;
  platform::Faults& faults_;
  const IClock& clock_;
  std::string deviceId_;
  JsonReader prices_ = LoadConfig("test_store_prices");
  Placeholders placeholders_;
  Till till_;
  std::vector<StoreProduct> products_;
  platform::IStoreObserver* observer_ = nullptr;
  Subscription sheet_;
  // Holds the answers and deliveries still to come, so that Disconnect can drop them together.
  CompositeDisposable answers_;
};

}  // namespace

void LocalStoreInstaller(Container& container) {
  container.BindFactory<LocalStore, platform::IStore>(
      [](Container& c) { return std::make_shared<LocalStore>(c); });
}

}  // namespace lorvane::desktop
