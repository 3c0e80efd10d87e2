#pragma once

#include "base/base.h"
#include "util/scene/objcleaner.h"

namespace dravik {

/// What every pool tells the `PoolManager`, which knows it for as long as it lives.
class IPool {
 public:
  explicit IPool(std::string name);
  IPool(const IPool&) = delete;
  IPool& operator=(const IPool&) = delete;
  virtual ~IPool();

  const std::string& Name() const { return _name; }
  /// The free objects.
  virtual int Count() const = 0;
  // The requests since `Clear`, and how many of them needed a new object.
  int CountGet() const { return _count_get; }
  int CountCreate() const { return _count_create; }
  /// Drops the free objects and resets the counters.
  void Clear();

 protected:
  void NoteGet(bool created);
  virtual void DropFree() = 0;

 private:
  std::string _name;
  std::atomic<int> _count_get = 0;
  std::atomic<int> _count_create = 0;
};

namespace PoolManager {

/// Makes `AppUtils::ClearCacheEvent` clear the pools.
void Init();
Array<IPool*> GetAllPools();
void Clear();
/// Lets the pools that are `IDumpable` write to the shared editor log, in the order of their names.
void Dump();

}  // namespace PoolManager

/// Reuses objects, the last one released first. Any thread may take and give back.
template <class T>
class Pool : public IPool {
 public:
  using Handle = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, std::unique_ptr<T>>;

  explicit Pool(std::string name, Action<T&> on_free = nullptr)
      : IPool(std::move(name)), _on_free(std::move(on_free)) {}

  Handle Get() {
    Handle object = TakeFree();
    NoteGet(!object);
    return object ? std::move(object) : OnCreate();
  }
  /// Leaves the caller's handle null.
  void Release(Handle& object) {
    if (!object) return;
    Cleanup(*object);
    const std::lock_guard lock(_mutex);
    _free.push_back(std::move(object));
  }
  /// Leaves the list empty.
  void ReleaseRange(Array<Handle>& objects) {
    for (Handle& object : objects.span()) Release(object);
    objects.clear();
  }

  int Count() const override {
    const std::lock_guard lock(_mutex);
    return _free.size();
  }

 protected:
  virtual Handle OnCreate() {
    if constexpr (std::is_base_of_v<Object, T>) {
      return New<T>();
    } else {
      return std::make_unique<T>();
    }
  }
  virtual void Cleanup(T& object) {
    _on_free(object);
    if constexpr (std::is_base_of_v<IClear, T>) object.Clear();
  }

 private:
  Handle TakeFree() {
    const std::lock_guard lock(_mutex);
    return _free.empty() ? nullptr : _free.RemoveAt(_free.size() - 1);
  }
  void DropFree() override {
    // Destroyed after the lock is free: a destructor may come back to the pool.
    Array<Handle> dropped;
    const std::lock_guard lock(_mutex);
    std::swap(dropped, _free);
  }

  mutable std::mutex _mutex;
  Array<Handle> _free;
  Action<T&> _on_free;
};

}  // namespace dravik
