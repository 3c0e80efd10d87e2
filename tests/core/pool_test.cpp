/*
 * Tests the pools for objects, collections, buffers and components: what they clean, keep or drop
 * on release, and how they count it. Releasing an array of objects, a list, a queue or a buffer
 * also empties the caller's variable, so it no longer reaches what went back.
 */
#include "core/app/app_utils.h"
#include "core/pool/component_pool.h"
#include "core/pool/list_pool.h"
#include "core/pool/memory_pool.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

template <class Base>
struct Clearable : Base, IClear {
  // A new object starts with used true, so false shows that the pool cleaned it and true that it
  // was made afresh.
  void Clear() override { used = false; }
  bool used = true;
};

TEST(Pool, HandsBackCleanedObjectsLastFirst) {
  Pool<Clearable<Object>> pool("test");
  Array objects{pool.Get(), pool.Get()};
  const auto last = objects.back();
  pool.ReleaseRange(objects);
  EXPECT_TRUE(objects.empty());
  EXPECT_TRUE(pool.Get() == last);
  EXPECT_FALSE(last->used);
  // Three gets from two creations leave 1.
  EXPECT_EQ(pool.CountGet() - pool.CountCreate(), 1);

  PoolManager::Init();
  AppUtils::FireClearCache();
  EXPECT_EQ(pool.Count() + pool.CountGet(), 0);
}

TEST(Pool, DropsCollectionsThatGrewLarge) {
  // A list is dropped from 100 items and a queue from 200. At 99 and 199 they are kept, so the
  // count is 100 - 99 = 1; the next round takes them out again and drops them, leaving 0.
  for (const int size : {99, 100}) {
    auto list = ListPool<int>::GetStatic();
    EXPECT_TRUE(list->empty());
    list->resize(size);
    ListPool<int>::ReleaseStatic(list);
    auto queue = QueuePool<int>::GetStatic();
    queue->resize(size + 100);
    QueuePool<int>::ReleaseStatic(queue);
    EXPECT_FALSE(list || queue);
    EXPECT_EQ(ListPool<int>::Static().Count(), 100 - size);
    EXPECT_EQ(QueuePool<int>::Static().Count(), 100 - size);
  }
  const ExpectedErrors errors;
  ListPool<int>::Static().Debug_IsAllRelease();
  EXPECT_TRUE(errors.Has("ListPool<int>.s_pool"));
}

TEST(MemoryPool, ServesFromBucketsUpToItsMaximum) {
  MemoryPoolT<uint8_t> pool("test", 1000, 3000);
  for (const auto& [size, length] :
       std::map<int, int>{{1, 1024}, {2, 1024}, {1025, 2048}, {4096, 4096}, {4097, 4097}}) {
    Bytes bytes = pool.Alloc(size);
    EXPECT_EQ(bytes.size(), length);
    pool.Free(bytes);
  }
  // The limits of 1000 and 3000 round up to buckets of 1024, 2048 and 4096. Size 2 reuses the
  // buffer of size 1, and 4097 is made to measure and not counted, hence 3.
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(pool.CountCreate(), 3);

  // Leaves its letters in the buffer: without a closing zero, abc would read as abcger once the
  // buffer is used again.
  MemoryPool::Chars chars = MemoryPool::GetCharArray("longer");
  MemoryPool::Free(chars);
  EXPECT_EQ(std::u16string(MemoryPool::GetCharArray("abc").data()), u"abc");
  EXPECT_EQ(MemoryPool::GetCharArray("abc").size(), 1024);

  // The shared bytes run from 1 to 64 KiB; a longer buffer is made for its caller and not kept.
  const IPool* shared = nullptr;
  for (const IPool* pool : PoolManager::GetAllPools()) {
    if (pool->Name() == "MemoryPool._bytes") shared = pool;
  }
  ASSERT_TRUE(shared);
  for (const auto& [size, length, kept] :
       {std::tuple{1, 1024, 1}, {1025, 2048, 1}, {65536, 65536, 1}, {65537, 65537, 0}}) {
    Bytes bytes = MemoryPool::AllocBytes(size);
    EXPECT_EQ(bytes.size(), length);
    const int before = shared->Count();
    MemoryPool::Free(bytes);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(shared->Count() - before, kept) << size;
  }
}

TEST(MemoryPool, WithItsMaximumBelowItsMinimumPoolsNothingButStillServes) {
  // Handing back no buffer would fail every caller; the pool only stops keeping them.
  MemoryPoolT<uint8_t> pool("inverted", 4096, 1024);
  Bytes bytes = pool.Alloc(100);
  // No bucket serves this size, so the length is exactly the one asked for.
  EXPECT_EQ(bytes.size(), 100);
  pool.Free(bytes);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.CountGet(), 0);
}

TEST(ComponentPool, PoolsOfOneClassShareTheirHolder) {
  ComponentPool<Clearable<Component>> first;
  ComponentPool<Clearable<Component>> second;
  const auto component = first.Get();
  first.Release(component);
  EXPECT_FALSE(component->used || component->IsActiveAndEnabled());
  EXPECT_TRUE(second.Get() == component);
  // Destroying the holder takes the pooled component with it, and second then has to make a fresh
  // one.
  first.GetRoot()->DestroyNow();
  EXPECT_TRUE(second.Get()->used);
}

TEST(ComponentPool, AGotComponentStaysInThePoolUntilItIsGivenAParent) {
  ComponentPool<Clearable<Component>> pool;
  const auto component = pool.Get();
  pool.Release(component);
  EXPECT_TRUE(pool.Get() == component);
  EXPECT_TRUE(pool.Get() == component);
  // Get leaves the component in the holder, so a caller must move it out before getting the next
  // one. Having no parent at all is enough.
  component->sceneObject()->SetParent(nullptr, Keep::kLocal);
  EXPECT_FALSE(pool.Get() == component);
}

}  // namespace
}  // namespace dravik
