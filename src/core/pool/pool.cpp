/*
 * Keeps a registry of the living pools behind one mutex: the constructor enters a pool, the
 * destructor removes it, and PoolManager works on copies of the list.
 */
#include "core/pool/pool.h"

#include "core/app/app_utils.h"
#include "core/log/editor_log.h"

namespace dravik {
namespace {

std::mutex g_mutex;
// Constant initialization lets a static pool in another source file register before this file's
// dynamic initialization has run.
constinit std::vector<IPool*> g_pools;

}  // namespace

IPool::IPool(std::string name) : _name(std::move(name)) {
  const std::lock_guard lock(g_mutex);
  g_pools.push_back(this);
}

IPool::~IPool() {
  const std::lock_guard lock(g_mutex);
  std::erase(g_pools, this);
}

void IPool::Clear() {
  DropFree();
  _count_get = 0;
  _count_create = 0;
}

void IPool::NoteGet(bool created) {
  ++_count_get;
  if (created) ++_count_create;
}

namespace PoolManager {

void Init() { AppUtils::ClearCacheEvent.AddLisenter(&Clear); }

// The copy lets callers work without the mutex, which is not recursive and which a pool destroyed
// during a clear must take.
Array<IPool*> GetAllPools() {
  const std::lock_guard lock(g_mutex);
  return {g_pools.begin(), g_pools.end()};
}

void Clear() {
  for (IPool* pool : GetAllPools()) {
    // A dropped object may have owned a pool.
    if (GetAllPools().Contains(pool)) pool->Clear();
  }
}

void Dump() {
  Array<IPool*> pools = GetAllPools();
  pools.Sort([](const IPool* a, const IPool* b) { return a->Name() < b->Name(); });
  for (IPool* pool : pools) {
    if (auto* dumpable = dynamic_cast<IDumpable*>(pool)) dumpable->Dump(EditorLog::Create(true, false));
  }
}

}  // namespace PoolManager
}  // namespace dravik
