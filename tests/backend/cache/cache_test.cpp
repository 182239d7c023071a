/*
 * Tests the list cache and its single-item form against in-memory expectations and the exact text
 * of their file. Opening a second cache on the same file stands for a restart of the game. The
 * clock is set by hand, so lifetimes can be tested to the millisecond, and file faults are
 * switched on and off to see what a failed save leaves behind.
 */
#include "backend/cache/cache.h"

#include <gmock/gmock.h>

#include "backend/cache/single_item_cache.h"
#include "foundation/io/io_service.h"
#include "support/engine/loop_test.h"
#include "support/foundation/test_system.h"

namespace lorvane::backend {
namespace {

using namespace testing;

constexpr const char* File = "cache/notes.json";

struct Note {
  std::string Key;

  std::string GetCacheKey() const { return Key; }
  void Map(Wire& wire) { wire("k", Key); }
};

class CacheTest : public LoopTest {
 protected:
  // New items are stamped with this moment, the 5000 seen in the files below.
  CacheTest() { System.Time.SetUtcNow(DateTime::FromUnixMilliseconds(5000)); }

  Cache<Note> Open() { return {Config, Io, System.Time}; }
  SingleItemCache<Note> OpenSingle() { return {Config, Io, System.Time}; }

  // Joins the keys in the cache's own order, so one string shows both content and order.
  static std::string KeysOf(const Cache<Note>& cache) {
    std::string keys;
    for (const Note& note : cache.GetRawItemsDeepCopy()) keys += note.Key;
    return keys;
  }

  TestSystem System;
  IoService Io{System.Files, System.Crypto, {"0123456789abcdef", "0123456789abcdef"}};
  CacheConfig Config{.Size = 3, .ItemLifetime = 10s, .PersistentFilePath = File, .SaveInterval = 30s};
};

TEST_F(CacheTest, TheOldestInsertionMakesRoomEvenIfItWasJustRead) {
  auto cache = Open();
  // Setting "a" again moves it to the end: b, c, a. With room for three, "d" pushes out "b",
  // although "b" has just been read.
  cache.SetRange({{"a"}, {"b"}, {"c"}, {"a"}});
  EXPECT_TRUE(cache.Get("b"));
  cache.Set({"d"});
  EXPECT_EQ(KeysOf(cache), "cad");
}

TEST_F(CacheTest, AnExpiredItemStaysUntilItIsReadOrLoaded) {
  auto cache = Open();
  cache.SetRange({{"a"}, {"b"}});
  cache.Save();
  // An item aged exactly its lifetime of 10 s is still valid; one millisecond more and it has
  // expired.
  System.Time.Advance(10s);
  EXPECT_TRUE(cache.Get("a"));
  System.Time.Advance(1ms);
  EXPECT_FALSE(cache.Get("a"));
  // Reading "a" removed "a" alone. The equally old "b" stays in the raw list, but reopening drops
  // both.
  EXPECT_EQ(KeysOf(cache), "b");
  EXPECT_EQ(KeysOf(Open()), "");
}

TEST_F(CacheTest, ChangesAreSavedPeriodicallyAndIdsGoOnFromTheLargest) {
  // The largest id is 9, so the new note gets 10, even though the note that held 9 is removed.
  System.Files.Write(File, R"({"d":[{"v":{"k":"a"},"i":9,"t":1},{"v":{"k":"b"},"i":4,"t":2}]})");
  auto cache = Open();
  cache.Set({"c"});
  cache.Remove("a");
  // Periodic saving must go on while game time stands still.
  Loop.SetTimeScale(0);
  Advance(31s);
  EXPECT_EQ(System.Files.Read(File),
            R"({"d":[{"v":{"k":"b"},"i":4,"t":2},{"v":{"k":"c"},"i":10,"t":5000}]})");

  // Nothing has changed since the last save, so the next interval must not write the file again.
  System.Files.Delete(File);
  Advance(31s);
  EXPECT_FALSE(System.Files.Exists(File));
}

TEST_F(CacheTest, AFailedSaveIsTriedAgain) {
  auto cache = Open();
  cache.Set({"a"});
  System.Faults.Set("files", "full");
  cache.Save();
  EXPECT_THAT(Log.TakeErrors(), ElementsAre(StartsWith("[COMMON_CACHE]  [Note] ")));

  System.Faults.Set("files", "off");
  // No change is made in between: the failed save has to leave the cache marked as unsaved.
  cache.Save();
  EXPECT_EQ(KeysOf(Open()), "a");
}

TEST_F(CacheTest, AnUnusableFileIsDeletedAndTheCacheWorks) {
  const struct {
    const char* Text;
    int LoggedLines;
    const char* Keys;
  } cases[] = {{R"({"d":[)", 0, "z"},
               {"{}", 1, "z"},
               {R"({"d":[{"v":{"k":7},"i":0,"t":1}]})", 1, "z"},
               {R"({"d":[{"v":{"k":"a"},"i":2147483647,"t":1}]})", 1, "z"},
               {R"({"d":[{"v":{"k":"a"},"i":0,"t":1},{"v":{"k":"b"},"i":0,"t":1}]})", 1, "az"}};
  for (const auto& [text, loggedLines, keys] : cases) {
    SCOPED_TRACE(text);
    System.Files.Write(File, text);
    auto cache = Open();
    cache.Set({"z"});
    // The bad file goes when the cache is opened, and the new note has not been saved yet.
    EXPECT_FALSE(System.Files.Exists(File));
    EXPECT_THAT(Log.TakeErrors(), SizeIs(loggedLines));
    EXPECT_EQ(KeysOf(cache), keys);
  }
}

TEST_F(CacheTest, ASingleItemIsKeptUntilItExpiresOrItsRemovalIsSaved) {
  auto cache = OpenSingle();
  cache.Set({"a"});
  cache.Save();
  EXPECT_EQ(System.Files.Read(File), R"({"d":{"v":{"k":"a"},"i":0,"t":5000}})");

  cache.Clear();
  // Clearing affects memory until the next save, so a cache opened in between still finds "a".
  auto reopened = OpenSingle();
  EXPECT_EQ(reopened.Get().value().Key, "a");
  cache.Save();
  EXPECT_FALSE(OpenSingle().Get());

  // This cache still holds "a" in memory, though the file no longer does, and lets go of it once
  // 11 s exceed the lifetime.
  System.Time.Advance(11s);
  EXPECT_FALSE(reopened.Get());
}

}  // namespace
}  // namespace lorvane::backend
