/*
 * Serves ids from the front of one queue and takes them back at its end; the queue stays empty
 * until Reset fills it.
 */
#include "util/containers/ids.h"

namespace dravik {

void Ids::Reset(int max_count) {
  _free.clear();
  for (int id = 0; id < max_count; ++id) _free.push_back(id);
  _max_count = max_count;
}

int Ids::GetId() {
  if (_free.empty()) return -1;
  const int id = _free.front();
  _free.pop_front();
  return id;
}

Optional<Array<int>> Ids::GetIds(int count) {
  // Testing the count first means no id is drawn for a request that fails, and GetId cannot return
  // -1 below.
  if (count > GetFreeCount()) return std::nullopt;
  Array<int> ids(count);
  for (int& id : ids) id = GetId();
  return ids;
}

void Ids::FreeId(int id) {
  if (GetFreeCount() >= _max_count) throw UsageError(Format("{0},{1},{2}", GetFreeCount() + 1, _max_count, id));
  _free.push_back(id);
}

void Ids::FreeIds(Array<int>& ids) {
  if (GetFreeCount() + ids.size() > _max_count) throw UsageError("more ids are freed than exist");
  _free.insert(_free.end(), ids.begin(), ids.end());
  ids.clear();
}

}  // namespace dravik
