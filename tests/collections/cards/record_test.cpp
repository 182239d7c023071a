/*
 * Checks the card record as text in the profile, and the random bags that draw from it. The record
 * tests compare the profile's text with a known one and call Reset to have it read again. The bag
 * tests add one category of four cards and a seeded random source, and fill their bags from the
 * same save.
 */
#include <gmock/gmock.h>

#include "engine/core/base64.h"
#include "support/collections/cards_test.h"
#include "support/engine/loop_test.h"

namespace lorvane::collections {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SaveItem = CollectiblesSave::SaveItem;

constexpr const char* StoredAbc = "A2FiYwIAAAABAP8AAAEB";

class CardRecordTest : public LoopTest {
 protected:
  TestProfile profile_;
  CollectiblesSave save_{*profile_};
  const SaveItem abc_{"abc", 2, {1, 0, -1, 0}, false, true, true};
};

TEST_F(CardRecordTest, KeepsItsStoredFormat) {
  save_.CreateCategoryItem(abc_, /*write=*/true);
  EXPECT_EQ(profile_->CollectiblesItemCount(), StoredAbc);

  // A length over 127 takes two bytes of seven bits each, low part first: 200 = 72 + 1 * 128, so
  // 0x80 + 72 = 0xC8 and then 0x01.
  const std::string longId(200, 'x');
  save_.SetCategoryRewarded(longId, 7, true);
  EXPECT_THAT(*base64::Decode(profile_->CollectiblesItemCount()), HasSubstr("\xC8\x01xxx"));

  save_.Reset();
  EXPECT_FALSE(save_.CheckCategoryExisting("abc"));
  EXPECT_EQ(save_.Find("abc"), abc_);
  EXPECT_TRUE(save_.CheckCategoryExisting(longId));
  EXPECT_EQ(save_.GetCategoryRewardedCount(), 1);
}

TEST_F(CardRecordTest, WritingBeforeReadingWipesNothing) {
  profile_->SetCollectiblesItemCount(StoredAbc);
  // Nothing has been read yet, so writing out the empty memory would wipe the player's cards.
  save_.Write();
  EXPECT_EQ(profile_->CollectiblesItemCount(), StoredAbc);

  // Once read, an empty record is the empty text.
  profile_->SetCollectiblesItemCount("not Base64!");
  save_.Reset();
  EXPECT_FALSE(save_.Find("abc"));
  save_.Write();
  EXPECT_EQ(profile_->CollectiblesItemCount(), "");
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Cannot read not Base64!"), HasSubstr("Base64")));
}

TEST_F(CardRecordTest, ADamagedRecordKeepsItsReadableHead) {
  // The first tail announces three letters and has two, the second is a length far beyond the
  // data, and the third runs on into a sixth byte. The first literal is split because \x03de would
  // be read as a single hex escape.
  for (const std::string tail : {"\x03"
                                 "de",
                                 "\xFF\xFF\xFF\xFF\x0F", "\x80\x80\x80\x80\x80\x01"}) {
    profile_->SetCollectiblesItemCount(base64::Encode(*base64::Decode(StoredAbc) + tail));
    save_.Reset();
    EXPECT_EQ(save_.Find("abc"), abc_);
    EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("Cannot read"), testing::_));
    save_.Write();
    EXPECT_EQ(profile_->CollectiblesItemCount(), StoredAbc);
  }
}

TEST_F(CardRecordTest, OfARepeatedCategoryTheLastCounts) {
  std::string second = *base64::Decode(StoredAbc);
  // The last byte of an entry is IsVisible, so the two copies differ only there.
  second.back() = 0;
  profile_->SetCollectiblesItemCount(base64::Encode(*base64::Decode(StoredAbc) + second));
  EXPECT_FALSE(save_.Get("abc").IsVisible);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(HasSubstr("already contains abc")));
}

class CardBagTest : public CardRecordTest {
 protected:
  CollectiblesRandomBag Filled(CollectibleBagType type) {
    CollectiblesRandomBag bag(type, cards_, save_, random_);
    bag.Fill();
    return bag;
  }

  CollectiblesConfiguration cards_{{{.Categories = {MakeCategory("abc")}}}};
  Random random_{1};
};

TEST_F(CardBagTest, DrawsByWeight) {
  constexpr int Draws = 4000;
  CollectiblesRandomBag bag = Filled(CollectibleBagType::AllItems);
  std::array<double, RaritiesCount> percent{};
  // Each draw adds 100 / 4000 = 0.025 percent to its quality. The fixed seed makes the shares
  // repeatable, so the tolerance of 2 does not fail by chance.
  for (int draw = 0; draw < Draws; ++draw) percent[SlotOf(bag.Draw()->Collectible.Quality)] += 100.0 / Draws;
  EXPECT_THAT(percent, testing::Pointwise(testing::DoubleNear(2), {50., 35., 10., 5.}));
}

TEST_F(CardBagTest, ACardIsNewThenCompleteThenADuplicate) {
  CollectiblesRandomBag bag = Filled(CollectibleBagType::AllItems);
  std::vector<std::string> stories;
  for (const ItemQuality quality : Qualities) {
    std::string& story = stories.emplace_back();
    for (int draw = 0; draw < 4; ++draw) {
      const auto card =
          bag.DrawWithFilter([&](const CollectibleItem& item) { return item.Quality == quality; });
      story += card->IsNew() ? 'N' : card->IsUnlocked() ? 'C' : card->IsDuplicate() ? 'D' : '.';
    }
  }
  // The first two qualities need three copies, the third two and the fourth one. The dot is a copy
  // that is neither new nor the last one needed, and the single copy of the fourth counts as
  // completing, not as new.
  EXPECT_THAT(stories, ElementsAre("N.CD", "N.CD", "NCDD", "CDDD"));
}

TEST_F(CardBagTest, HoldsOnlyWhatItsRuleAllows) {
  const auto any = [](const CollectibleItem&) { return true; };
  EXPECT_FALSE(Filled(CollectibleBagType::UnlockedItems).DrawCheating(any));

  // Cards 0 and 2 are complete and card 1 has copies, which leaves the four-star card alone in the
  // bag; once it is removed, nothing can be drawn.
  save_.CreateCategoryItem({"abc", 0, {-1, 3, -1, 0}, false, true, true}, /*write=*/true);
  CollectiblesRandomBag missing = Filled(CollectibleBagType::NotOwnedItems);
  const auto last = missing.Draw();
  EXPECT_EQ(last->Collectible.Quality, ItemQuality::FourStars);
  missing.Remove(last->Collectible);
  EXPECT_FALSE(missing.Draw());
}

}  // namespace
}  // namespace lorvane::collections
