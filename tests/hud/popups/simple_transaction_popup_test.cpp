/*
 * Drives a popup that credits an amount when accepted, from being displayed through the coin
 * flight to its closing, with a small test entity that counts how often the credit is reported.
 */
#include "hud/popups/simple_transaction_popup.h"

#include <gmock/gmock.h>

#include "navigation/popups/popup_binding.h"
#include "support/hud/hud_test.h"

namespace lorvane::hud {
namespace {

class Gift final : public SimpleTransactionPopupFlowEntity<> {
 public:
  static constexpr navigation::PopupKind Kind{.Id = navigation::PopupFlowEntityId::WelcomeBack,
                                              .Address = "Gift"};

  using SimpleTransactionPopupFlowEntity::TransactionValue;
  // Counts calls of the hook below, so that a double credit or a report without a credit shows up.
  int TimesAdded = 0;

 private:
  void TransactionAdded() override { ++TimesAdded; }
};

class TransactionPopupTest : public HudTest {
 protected:
  void Install(Container& scene) override {
    navigation::BindPopupFlowEntity<Gift>(scene, [](presentation::Kit& kit) {
      const auto popup = kit.Popup();
      return SimpleTransactionPopupFlowExposer{{popup},
                                               popup.Body().Button("accept", presentation::Tone::Confirm)};
    });
  }

  void Offer(int coins) {
    StartAtHome();
    // The amount must be set before Display, as the popup takes it over when it opens.
    Get<Gift>().TransactionValue = coins;
    Get<Gift>().Display();
    Settle();
  }
};

TEST_F(TransactionPopupTest, IgnoresBackCreditsOnceAndClosesAfterTheFlight) {
  Offer(7);
  Dismiss();
  EXPECT_EQ(Top<SimpleTransactionPopupFlowExposer>().TransactionValue, 7);

  TapOn("Gift/accept");
  // The second tap arrives while the first credit is still in flight. One transaction of 7, from
  // 200 to 207, shows that it is ignored.
  TapOn("Gift/accept");
  Advance(0.5s);
  EXPECT_EQ(At("Front/icons")->Children().size(), 3);
  EXPECT_TRUE(IsBlocked());
  EXPECT_EQ(Popups().size(), 1);

  Settle();
  EXPECT_TRUE(Popups().empty());
  EXPECT_THAT(Transactions, testing::ElementsAre(contracts::CurrencyUpdate{
                                .Reason = UpdateReason::Connected, .Amount = 7, .AccountBalance = 207}));
  EXPECT_EQ(Get<Gift>().TimesAdded, 1);
  // The amount is used up, so showing the popup again without a new one gives nothing.
  EXPECT_EQ(Get<Gift>().TransactionValue, 0);
}

// An amount of zero skips both the transaction and the hook, so listeners see no empty credit.
TEST_F(TransactionPopupTest, WithNothingToGiveItJustCloses) {
  Offer(0);
  Choose("accept");

  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(Transactions.empty());
  EXPECT_EQ(Get<Gift>().TimesAdded, 0);
}

}  // namespace
}  // namespace lorvane::hud
