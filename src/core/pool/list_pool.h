/*
 * Lends out vectors, deques and strings for short use and takes them back cleared. CollectionPool
 * builds on the general pool and adds a size limit in Release, so a collection that has grown
 * large is destroyed and not kept. ListPool and QueuePool add one shared pool per element type,
 * while strings use a plain pool with a cleanup callback and no limit.
 */
#pragma once

#include "core/log/log.h"
#include "core/pool/pool.h"

namespace dravik {

/// Reuses scratch collections, which come back empty. One that has grown to the limit is dropped instead.
template <class Collection>
class CollectionPool : private Pool<Collection> {
  using Base = Pool<Collection>;

 public:
  using Handle = Base::Handle;
  static constexpr int kDefaultLimit = 200;

  // A limit below 1 selects the default: 0 and -5 both give 200.
  CollectionPool(std::string name, int max_list_count)
      : Base(std::move(name)), _max_list_count(max_list_count < 1 ? kDefaultLimit : max_list_count) {}

  using Base::Clear;
  using Base::Count;
  using Base::Get;

  /// Leaves the caller's handle null.
  void Release(Handle& items) {
    // The limit itself is already too large: with 100, an extent of 99 is kept and 100 is
    // destroyed by the assignment below.
    if (items && std::cmp_less(Extent(*items), _max_list_count)) Base::Release(items);
    items = nullptr;
  }

  /// Logs an error unless every collection has come back.
  void Debug_IsAllRelease() const {
    if (Count() == this->CountCreate()) return;
    Log::LogError("pool {0} has {1} free lists of {2} created", this->Name(), Count(), this->CountCreate());
  }

 private:
  // Capacity counts where there is one, because clearing a vector does not shrink it: one that
  // reserved 150 for 3 items exceeds a limit of 100. A deque has no capacity, so its size is read,
  // which must happen before the cleanup empties it.
  static size_t Extent(const Collection& items) {
    if constexpr (requires { items.capacity(); }) {
      return items.capacity();
    } else {
      return items.size();
    }
  }
  // Replaces the base cleanup together with its callback, which this class leaves unset.
  void Cleanup(Collection& items) override { items.clear(); }

  int _max_list_count;
};

template <class T>
struct ListPool : CollectionPool<std::vector<T>> {
  using ListPool::CollectionPool::CollectionPool;
  static constexpr int kSharedLimit = 100;

  static ListPool& Static() {
    static ListPool pool(Format("ListPool<{0}>.s_pool", TypeNameOf<T>()), kSharedLimit);
    return pool;
  }
  static auto GetStatic() { return Static().Get(); }
  static void ReleaseStatic(ListPool::Handle& list) { Static().Release(list); }
};

template <class T>
struct QueuePool : CollectionPool<std::deque<T>> {
  using QueuePool::CollectionPool::CollectionPool;

  static QueuePool& Static() {
    static QueuePool pool(Format("QueuePool<{0}>.static", TypeNameOf<T>()), QueuePool::kDefaultLimit);
    return pool;
  }
  static auto GetStatic() { return Static().Get(); }
  static void ReleaseStatic(QueuePool::Handle& queue) { Static().Release(queue); }
};

/// Scratch texts, which come back empty and keep their capacity.
namespace StringBuilderPool {

inline Pool<std::string> instance("StringBuilderPool", [](std::string& text) { text.clear(); });

inline auto GetStatic() { return instance.Get(); }
inline void ReleaseStatic(std::unique_ptr<std::string>& text) { instance.Release(text); }

}  // namespace StringBuilderPool
}  // namespace dravik
