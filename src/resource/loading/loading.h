#pragma once

#include <unordered_set>

#include "base/base.h"

namespace dravik {

/// Sums the bytes of several loads, and counts a file that they share once.
class ProgressInfo {
 public:
  /// A name that was added before is ignored; an empty one always counts.
  void Add(int32_t loaded, int32_t total, std::string_view name);
  void Clear();

  int32_t bytesLoaded() const { return _bytes_loaded; }
  int32_t bytesTotal() const { return _bytes_total; }
  /// From 0 to 1; 0 while there is nothing to load.
  float rate() const;
  std::string ToString() const;

 private:
  std::unordered_set<std::string> _names;
  int32_t _bytes_loaded = 0;
  int32_t _bytes_total = 0;
};

/// Something that loads over several frames. The waiter polls `IsDone`, then reads `Error`; nothing is thrown at it.
class ILoading {
 public:
  virtual ~ILoading() = default;

  /// Asking may move the load on.
  virtual bool IsDone() = 0;
  /// Empty unless the load failed.
  virtual std::string Error() const = 0;
  bool HasError() const { return !Error().empty(); }
};

class ILoading2 {
 public:
  virtual ~ILoading2() = default;

  /// Adds the load's bytes.
  virtual void GetProgress(ProgressInfo& info) const = 0;
};

/// What a loading screen shows of a download or an install.
class IProgress {
 public:
  virtual ~IProgress() = default;

  virtual float GetLoaded() const = 0;
  virtual float GetTotal() const = 0;
};

/// Questions to an `Array` of references to `ILoading`s.
namespace LoadingHelper {

template <class T>
bool IsAllDone(const Array<T>& list) {
  return !list.Any([](const T& item) { return !item->IsDone(); });
}

/// The first that failed, or null.
template <class T>
T GetErrorItem(const Array<T>& list) {
  return list.Find([](const T& item) { return item->HasError(); });
}

template <class T>
bool HasError(const Array<T>& list) {
  return GetErrorItem(list) != nullptr;
}

template <class T>
std::string Error(const Array<T>& list) {
  const T failed = GetErrorItem(list);
  return failed ? failed->Error() : std::string();
}

}  // namespace LoadingHelper

/// Higher is more urgent. Up to `MainRole` a file is queued; from `USE_LOAD_NOW` on it is loaded at once.
NAMED_ENUM(LoadingSpeed, Smooth = 0, Fast = 1, Action = 2, UI = 3, MainRole = 4, USE_LOAD_NOW = 5, UIFast = 6,
           ActionFast = 7, SceneFast = 8);

/// `Check` verifies the bytes against the file list before they are used.
NAMED_ENUM(LoadingOpt, None = 0, Check = 1);

}  // namespace dravik
