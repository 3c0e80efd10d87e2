#pragma once

#include "base/base.h"

namespace dravik {

/// What `CacheManager2` asks of every cache. The implementing class derives from `Object`.
class ICache {
 public:
  virtual ~ICache() = default;

  virtual std::string Name() const = 0;
  virtual int CurCount() const = 0;
  /// Requests since `ResetCounter`, and how many of them found nothing.
  virtual int GetCount() const = 0;
  virtual int MissCount() const = 0;
  virtual void ResetCounter() = 0;
  /// Drops what has been idle for long enough.
  virtual void Optimize() = 0;
  /// Drops everything that is idle.
  virtual void Clear() = 0;
};

/// The registry of all caches, which keeps them for the rest of the run and optimises one of them a second.
namespace CacheManager2 {

/// Starts the periodic pass, and makes `AppUtils::ClearCacheEvent` clear every cache.
void Init();
void AddCache(Ref<ICache> cache);
const Array<Ref<ICache>>& GetAllCaches();

void Optimize();
void Reset();
void Clear();

}  // namespace CacheManager2
}  // namespace dravik
