#pragma once

#include "base/base.h"

namespace dravik {

/// A pool of integer ids. The one that has been free for longest goes out first.
class Ids {
 public:
  /// Makes the ids from 0 up to `max_count` free.
  void Reset(int max_count);
  int GetFreeCount() const { return static_cast<int>(_free.size()); }

  /// -1 when none is free.
  int GetId();
  /// Absent when too few are free.
  Optional<Array<int>> GetIds(int count);

  // Freeing more ids than exist throws `UsageError`.
  void FreeId(int id);
  /// Empties the list.
  void FreeIds(Array<int>& ids);

 private:
  std::deque<int> _free;
  int _max_count = 0;
};

}  // namespace dravik
