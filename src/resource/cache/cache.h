#pragma once

#include "base/base.h"

namespace dravik {

/// What `CacheManager2` asks of every cache. The implementing class derives from `Object`, and from `CountingCache`.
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

/// The name and the request counts, which every cache keeps alike.
class CountingCache : public ICache {
 public:
  explicit CountingCache(std::string name) : _name(std::move(name)) {}

  std::string Name() const final { return _name; }
  int GetCount() const final { return _get_count; }
  int MissCount() const final { return _miss_count; }
  void ResetCounter() final { _get_count = _miss_count = 0; }

 protected:
  /// Counts a request, and passes on whether it found something.
  bool CountRequest(bool found) {
    ++_get_count;
    if (!found) ++_miss_count;
    return found;
  }

 private:
  std::string _name;
  int _get_count = 0;
  int _miss_count = 0;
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
/// Lets go of every cache, as a new process starts without any.
void ForgetAll();

}  // namespace CacheManager2
}  // namespace dravik
