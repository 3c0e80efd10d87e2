#include "base/objects/object.h"

#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/objects/type_name.h"

namespace dravik {
namespace {

/// Keeps references taken inside a destructor from deleting the object a second time.
constexpr int32_t kCountWhileDying = 1 << 30;

thread_local int t_deferral_depth = 0;
thread_local std::vector<Object*> t_deferred;

struct Census {
  std::mutex mutex;
  std::unordered_set<const Object*> objects;
};

std::atomic<Census*> g_census;

/// Ends the references that share the link, and lets the object make a new one when asked.
void DropWeakLink(detail::WeakLink*& link) {
  if (!link) return;
  link->object = nullptr;
  std::exchange(link, nullptr)->Release();
}

// The rare paths of making and dropping an object are out of line, so that the usual ones save no registers and
// make no frame.
[[gnu::noinline]] void Defer(Object* object) { t_deferred.push_back(object); }

[[gnu::noinline]] void EnterCensus(Census& census, const Object* object) {
  const std::lock_guard lock(census.mutex);
  census.objects.insert(object);
}

[[gnu::noinline]] void LeaveCensus(const Object* object) {
  Census& census = *g_census;
  const std::lock_guard lock(census.mutex);
  census.objects.erase(object);
}

}  // namespace

Object::~Object() { DropWeakLink(_weak_link); }

std::string_view Object::TypeName() const { return WithoutNamespaces(QualifiedTypeName(typeid(*this))); }

std::string Object::ToString() const { return std::string(TypeName()); }

void Object::ExpireWeakRefs() {
  // A link that only the object holds has no references to end, and pooled objects expire theirs at every
  // return, so it stays for the next use.
  if (_weak_link && _weak_link->count.load(std::memory_order_acquire) > 1) DropWeakLink(_weak_link);
}

void Object::Retire() {
  _retired = true;
  DropWeakLink(_weak_link);
}

void Object::OnLastRelease() {
  if (t_deferral_depth == 0) [[likely]]
    return Delete();
  // The queue holds a reference of its own, so the object may be taken up again before the scope ends.
  _ref_count.store(1, std::memory_order_relaxed);
  Defer(this);
}

void Object::Delete() {
  _ref_count.store(kCountWhileDying, std::memory_order_relaxed);
  Retire();
  if (_in_census) [[unlikely]]
    LeaveCensus(this);
  const RecordArena::FreeRun run;
  delete this;
}

detail::WeakLink* Object::RetainWeakLink() {
  if (_retired) return nullptr;
  if (!_weak_link) _weak_link = new detail::WeakLink{this, 1};
  _weak_link->Retain();
  return _weak_link;
}

DeferredRelease::DeferredRelease() { ++t_deferral_depth; }

DeferredRelease::~DeferredRelease() {
  // Deleting an object queues its parts, so a long chain is freed without recursion. Out of line: most scopes end
  // with nothing queued, or inside another that releases it, and then save no registers and take no run of frees.
  const auto release = []() __attribute__((noinline)) {
    const RecordArena::FreeRun run;
    while (t_deferral_depth == 1 && !t_deferred.empty()) {
      Object* object = t_deferred.back();
      t_deferred.pop_back();
      if (object->_ref_count.fetch_sub(1, std::memory_order_acq_rel) == 1) object->Delete();
    }
  };
  if (t_deferral_depth == 1 && !t_deferred.empty()) [[unlikely]]
    release();
  --t_deferral_depth;
}

void LiveObjects::StartCounting() {
  if (!g_census) g_census = new Census;
  // Counting again starts from nothing, so that what an earlier count saw is not taken for what lives since.
  Census& census = *g_census;
  const std::lock_guard lock(census.mutex);
  census.objects.clear();
}

std::map<std::string, int> LiveObjects::CountByClass() {
  std::map<std::string, int> counts;
  if (Census* census = g_census) {
    const std::lock_guard lock(census->mutex);
    for (const Object* object : census->objects) ++counts[std::string(QualifiedTypeName(typeid(*object)))];
  }
  return counts;
}

void detail::ObjectAccess::FinishConstruction(Object* object) {
  if (Census* census = g_census.load(std::memory_order_acquire)) [[unlikely]] {
    EnterCensus(*census, object);
    object->_in_census = true;
  }
  object->OnConstructed();
}

}  // namespace dravik
