/*
 * Checks drawing avatar pieces at random against the record that counts them. The fixture ties
 * together a small configuration, a record stored in a test profile and a seeded random source,
 * and Bag fills a new bag from these. A test therefore sets its counts in the record before it
 * calls Bag, unless it wants the bag to be out of date.
 */
#include <set>

#include "collections/avatars/avatar_random_bag.h"
#include "collections/avatars/avatar_save.h"
#include "support/data/test_profile.h"
#include "support/engine/loop_test.h"

namespace lorvane::collections {
namespace {

using namespace testing;
using enum AvatarCategory;

class AvatarDrawsTest : public LoopTest {
 protected:
  AvatarRandomBag Bag(AvatarCategory category) {
    AvatarRandomBag bag(category, Configuration, Record, Dice);
    bag.Fill();
    return bag;
  }

  AvatarConfiguration Configuration{{{Default, "a/fox"},
                                     {Default, "a/owl"},
                                     {Default, "a/frog"},
                                     {Special, "a/hen", 1, 0},
                                     {Special, "a/pig", 1, 1},
                                     {Special, "a/seal", 2, 0}}};
  TestProfile Profile;
  AvatarSave Record{*Profile, Profile.System.Crypto};
  Random Dice{1};
};

TEST_F(AvatarDrawsTest, TheRecordKeepsItsFormatAndWhatCanBeReadOfADamagedOne) {
  Record.SetAvatarCount("abc", 2);
  EXPECT_EQ(Profile->AvatarCount(), "kAFQmAI=");

  Profile->SetAvatarCount("kAFQmP8B");
  // Drops the counts in memory, so that the next question is answered from the text just put in
  // the profile.
  Record.Reset();
  EXPECT_EQ(Record.GetAvatarCount("abc"), UnlockedAvatarCount);
  EXPECT_THAT(Log.TakeErrors(), ElementsAre("Cannot read kAFQmP8B", "The record ends inside an entry"));
}

TEST_F(AvatarDrawsTest, DefaultAvatarsCountBackFromTheLast) {
  EXPECT_EQ(Configuration.GetDefaultId(2), "frog");
  EXPECT_EQ(Configuration.GetDefaultId(3), "owl");
  EXPECT_EQ(Configuration.GetDefaultId(4), "fox");
}

TEST_F(AvatarDrawsTest, NoPieceIsWastedAndThenDuplicatesCome) {
  AvatarRandomBag bag = Bag(Special);
  std::set<std::string> unlocked;
  // Three avatars of three pieces each make nine draws, and none of them may hit an avatar already
  // unlocked.
  for (int piece = 0; piece < 9; ++piece) {
    const AvatarReward reward = bag.Draw().value();
    EXPECT_FALSE(reward.WasUnlocked);
    if (reward.IsUnlocked()) unlocked.insert(reward.Avatar.Id());
  }
  EXPECT_THAT(unlocked, ElementsAre("hen", "pig", "seal"));
  EXPECT_TRUE(bag.DrawCheating()->WasUnlocked);
  EXPECT_FALSE(Bag(Trophy).Draw());
}

TEST_F(AvatarDrawsTest, AnAssistedDrawFinishesTheCommonAvatarsFirst) {
  // Seal lacks two pieces, hen three and pig one, which makes the six draws below. Pig comes last
  // though it is closest to done, so the missing pieces do not set the order.
  Record.SetAvatarCount("seal", 1);
  Record.SetAvatarCount("pig", 2);
  AvatarRandomBag bag = Bag(Special);
  for (const char* id : {"seal", "seal", "hen", "hen", "hen", "pig"})
    EXPECT_EQ(bag.DrawCheating()->Avatar.Id(), id);
}

TEST_F(AvatarDrawsTest, AStaleBagNeverLocksAnAvatarAgain) {
  AvatarRandomBag bag = Bag(Special);
  // The bag was filled before this change and still holds pig as unfinished. The draw must report
  // it as unlocked and leave the record as it is.
  Record.SetAvatarCount("pig", UnlockedAvatarCount);
  const auto isPig = [](const Avatar& avatar) { return avatar.Id() == "pig"; };
  EXPECT_TRUE(bag.DrawWithFilter(isPig)->WasUnlocked);
  EXPECT_EQ(Record.GetAvatarCount("pig"), UnlockedAvatarCount);
  EXPECT_FALSE(bag.DrawWithFilter(isPig));
}

}  // namespace

}  // namespace lorvane::collections
