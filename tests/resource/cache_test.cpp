/*
 * Exercises two kinds of cache: one of counted objects, which stay for a keep time after their
 * last user lets go, and one of plain entries, which a get takes out again. A counted object is
 * got, released and aged by moving the clock; its release counter and the cache's size then tell
 * whether it was evicted. The CachePass tests leave eviction to the manager's timed pass and check
 * shortly before and after the expected second.
 */
#include "core/time/app_time.h"
#include "resource/cache/ref_obj_cache.h"
#include "resource/cache/standard_cache.h"
#include "tests/support/resources.h"

namespace dravik {
namespace {

struct Thing : RefObj {
  using RefObj::RefObj;
  void OnRelease() override {
    // Counted before the throw, so that a release that fails still shows.
    ++releases;
    if (fails) throw IoError("the file is locked");
  }
  int releases = 0;
  bool fails = false;
};

struct ThingCache : RefObjCache {
  using RefObjCache::RefObjCache;
  Ref<Thing> Get(const std::string& key) {
    return GetObj<Thing>(key, "test", [&] { return New<Thing>(key, this); });
  }
};

TEST(RefObjCache, RevivesADeadObjectUntilItIsEvicted) {
  const auto cache = New<ThingCache>("things", 0);
  const Ref<Thing> thing = cache->Get("a");
  EXPECT_EQ(cache->Get("a"), thing);
  // One count for each of the two gets, and one that remains when both users have let go.
  EXPECT_EQ(thing->RefCount(), 3);

  thing->Release("test");
  // One user is left, so Clear must spare the object. The release after it leaves no user, yet the
  // next get still finds the object.
  cache->Clear();
  thing->Release("test");
  EXPECT_EQ(cache->Get("a"), thing);
  EXPECT_EQ(thing->releases, 0);

  thing->Release("test");
  cache->Optimize();
  EXPECT_EQ(thing->releases, 1);
  EXPECT_THROW(thing->AddRef("test"), UsageError);
  EXPECT_THROW(thing->Release("test"), UsageError);
  EXPECT_NE(cache->Get("a"), thing);
  // Of the four gets, only the first and the one after the eviction missed.
  EXPECT_EQ(std::pair(cache->GetCount(), cache->MissCount()), std::pair(4, 2));
}

TEST(RefObjCache, KeepsTheDeadForTheKeepTime) {
  const auto cache = New<ThingCache>("things", 5);
  cache->Get("a")->Release("test");
  AppTime::time = 4.9F;
  cache->Optimize();
  EXPECT_EQ(cache->CurCount(), 1);
  AppTime::time = 5;
  cache->Optimize();
  EXPECT_EQ(cache->CurCount(), 0);
}

TEST(RefObjCache, TheKeepCountKeepsNoDeadObjectPastTheKeepTime) {
  const ScopedValue clock(AppTime::time, 0.0F);
  // Three dead objects exceed the keep count of 2, yet none goes before the keep time, and at 5
  // the count saves none of them.
  const auto cache = New<ThingCache>("things", 5, 2);
  const Array<Ref<Thing>> things{cache->Get("a"), cache->Get("b"), cache->Get("c")};
  for (const Ref<Thing>& thing : things) thing->Release("test");
  AppTime::time = 4.9F;
  cache->Optimize();
  EXPECT_EQ(cache->CurCount(), 3);
  AppTime::time = 5;
  cache->Optimize();
  EXPECT_EQ(cache->CurCount(), 0);
  for (const Ref<Thing>& thing : things) EXPECT_EQ(thing->releases, 1);
}

TEST(RefObjCache, AnEvictionThatFailsIsReportedAndTheNextIsStillEvicted) {
  const auto cache = New<ThingCache>("things", 0);
  const Ref<Thing> first = cache->Get("a");
  const Ref<Thing> second = cache->Get("b");
  first->fails = true;
  first->Release("test");
  second->Release("test");
  const ExpectedErrors errors;
  cache->Clear();
  EXPECT_TRUE(errors.Has("the file is locked"));
  EXPECT_EQ(std::pair(first->releases, second->releases), std::pair(1, 1));
  EXPECT_EQ(cache->CurCount(), 0);
}

TEST(RefObj, OneMadeOutsideACacheIsFreedByItsMakersRelease) {
  {
    const ExpectedErrors errors;
    const auto keyed = New<Thing>("k", "DB");
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors.Has("RefObj, no cache! key:k, user:DB, type:Thing"));
  }
  const auto thing = New<Thing>("", "DB");
  // The maker holds the first count, so this makes 2 and only the second release frees.
  thing->AddRef("DB");
  thing->Release("DB");
  EXPECT_EQ(thing->releases, 0);
  thing->Release("DB");
  EXPECT_EQ(thing->releases, 1);
  EXPECT_TRUE(thing->IsReleased());
}

using CachePass = ResourceTest;

TEST_F(CachePass, OptimisesOneCacheASecondInCyclesOfTen) {
  const int earlier_caches = CacheManager2::GetAllCaches().size();
  ASSERT_LT(earlier_caches, 9) << "the cycle would last longer";
  const auto cache = New<ThingCache>("last", 0);
  CacheManager2::Init();
  // With 3 earlier caches the checks fall at 2.8 and 3.2 seconds, then at 12.8 and 13.2: the same
  // turn, ten seconds on.
  for (const double wait : {earlier_caches - 0.2, 9.6}) {
    cache->Get("a")->Release("test");
    RunFor(wait);
    EXPECT_EQ(cache->CurCount(), 1);
    RunFor(0.4);
    EXPECT_EQ(cache->CurCount(), 0);
  }
}

TEST_F(CachePass, ReachesACacheMadeDuringACycleInThatCycle) {
  const int earlier_caches = CacheManager2::GetAllCaches().size();
  ASSERT_TRUE(earlier_caches >= 1 && earlier_caches < 9) << "the first new cache would come too soon or too late";
  CacheManager2::Init();
  RunFor(0.5);
  // Enough caches that the registry's storage has to move.
  Array<Ref<ThingCache>> made;
  for (int i = 0; i < 20; ++i) made.push_back(New<ThingCache>("late", 0));
  made.front()->Get("a")->Release("test");
  // Half a second has already run, so this stops 0.2 s before the new cache's turn; with no
  // earlier cache that turn would have passed.
  RunFor(earlier_caches - 0.7);
  EXPECT_EQ(made.front()->CurCount(), 1);
  RunFor(0.4);
  EXPECT_EQ(made.front()->CurCount(), 0);
}

struct Idle : Object {
  explicit Idle(std::string name) : key(std::move(name)) {}
  std::string CacheKey() const { return key; }
  void OnCacheClear() { cleared = true; }
  std::string key;
  float CacheTime = 0;
  bool cleared = false;
};

TEST(StandardCache, LimitsEntriesByKeyNumberAndAge) {
  const auto cache = New<StandardCache<Idle>>("idle", 2, 3, 2);
  Array<Ref<Idle>> added;
  // The third "a" exceeds two per key and is itself cleared; "c" would be a fourth entry where
  // three may stay, so the oldest "a" goes.
  for (const char* key : {"a", "a", "a", "b", "c"}) cache->Add(added.emplace_back(New<Idle>(key)));
  EXPECT_EQ(added.Where([](const auto& idle) { return idle->cleared; }), (Array<Ref<Idle>>{added[0], added[2]}));
  EXPECT_EQ(cache->Get("a"), added[1]);
  EXPECT_FALSE(cache->Get("a"));

  AppTime::time = 2;
  cache->Optimize();
  EXPECT_TRUE(added[4]->cleared);
  // The get took this one out of the cache, so its age no longer matters.
  EXPECT_FALSE(added[1]->cleared);
}

}  // namespace
}  // namespace dravik
