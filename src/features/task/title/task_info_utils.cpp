/*
 * Finds a title's place in the ordered title table and builds the text line of a task.
 */
#include "features/task/title/task_info_utils.h"

#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"

namespace dravik::TaskInfoUtils {

void GetCurAndNextTitle(int32_t cur_peer, Ref<entity::PeerageBase>& curpeerinfo,
                        Ref<entity::PeerageBase>& nextpeerinfo) {
  curpeerinfo = nullptr;
  nextpeerinfo = nullptr;
  const auto& titles = DB::PeerageBaseList;
  if (cur_peer == 0) {
    if (!titles.empty()) nextpeerinfo = titles[0];
    return;
  }
  // With three titles, the id of the third gives index 2, and 3 < 3 fails, so there is a current
  // title and no next. An id that the table lacks leaves both null.
  const int index = titles.FindIndex([&](const auto& title) { return title->id == cur_peer; });
  if (index < 0) return;
  curpeerinfo = titles[index];
  if (index + 1 < titles.size()) nextpeerinfo = titles[index + 1];
}

std::string GetTaskTitle(const Ref<entity::TaskBase>& baseinfo, int32_t target, int32_t value) {
  if (target < 1 || baseinfo->progress_show != 1) return Format("{0}", baseinfo->title);
  return Format("{0} ({1}/{2})", baseinfo->title, value, target);
}

}  // namespace dravik::TaskInfoUtils
