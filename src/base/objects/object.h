#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <new>
#include <string>
#include <string_view>

#include "base/objects/arena.h"

namespace dravik {

class Object;

namespace detail {

/// What the weak references to one object share. It outlives the object.
struct WeakLink {
  Object* object;
  std::atomic<int32_t> count;

  void Retain() { count.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
};

struct ObjectAccess;

}  // namespace detail

/// The base of everything that is shared through `Ref` and `Weak`. Make one with `New<T>(...)`.
class Object {
 public:
  Object() = default;
  /// A copy is a new object: it shares no references with the original.
  Object(const Object& /*other*/) noexcept {}
  Object& operator=(const Object& /*other*/) noexcept { return *this; }
  virtual ~Object();

  // Within a reply's decoding the records come from its arena; each is freed where it came from.
  static void* operator new(size_t bytes) { return RecordArena::Allocate(bytes); }
  static void* operator new(size_t bytes, std::align_val_t alignment) { return ::operator new(bytes, alignment); }
  static void* operator new(size_t /*bytes*/, void* place) noexcept { return place; }
  static void operator delete(void* memory) noexcept { RecordArena::Free(memory); }
  static void operator delete(void* memory, std::align_val_t alignment) noexcept {
    ::operator delete(memory, alignment);
  }
  static void operator delete(void* /*memory*/, void* /*place*/) noexcept {}

  /// The run-time class's name without namespaces.
  std::string_view TypeName() const;
  virtual std::string ToString() const;

  /// Ends the weak references taken so far; later ones work. For objects that return to a pool.
  void ExpireWeakRefs();
  /// Ends all weak references, later ones too. For objects that are destroyed while their memory lives on.
  void Retire();
  bool IsRetired() const { return _retired; }

 protected:
  /// Called by `New` once the whole object stands, so virtual calls reach the final class.
  virtual void OnConstructed() {}

 private:
  friend struct detail::ObjectAccess;
  friend class DeferredRelease;

  void OnLastRelease();
  void Delete();
  detail::WeakLink* RetainWeakLink();

  // Starts at one, which `New` adopts: a constructor may hand out references to its own object.
  std::atomic<int32_t> _ref_count = 1;
  bool _retired = false;
  bool _in_census = false;
  detail::WeakLink* _weak_link = nullptr;
};

/// While one of these lives, objects that lose their last `Ref` on this thread stay until it ends. The host
/// loop holds one per frame, so a method may drop the last reference to its own object and carry on.
class DeferredRelease {
 public:
  DeferredRelease();
  DeferredRelease(const DeferredRelease&) = delete;
  DeferredRelease& operator=(const DeferredRelease&) = delete;
  ~DeferredRelease();
};

/// A census of the objects made by `New`, for finding reference cycles. It costs nothing until it is started.
namespace LiveObjects {

void StartCounting();
/// Objects made since `StartCounting` that still exist, by qualified class name.
std::map<std::string, int> CountByClass();

}  // namespace LiveObjects

namespace detail {

struct ObjectAccess {
  static void Retain(Object* object) { object->_ref_count.fetch_add(1, std::memory_order_relaxed); }
  static void Release(Object* object) {
    // The only reference needs no locked decrement: no other thread holds one to race with, and a new one comes
    // only from this one. The acquiring load still orders this thread after the others that dropped theirs.
    if (object->_ref_count.load(std::memory_order_acquire) == 1 ||
        object->_ref_count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      object->OnLastRelease();
    }
  }
  static WeakLink* RetainWeakLink(Object* object) { return object->RetainWeakLink(); }
  static void FinishConstruction(Object* object);
};

}  // namespace detail
}  // namespace dravik
