#pragma once

// The home without the town hides the hub's "risk" and has no main screen, and its map never leaves the island, whose
// view hides the bottom menu: a mode is reached from it by the map's task strip, whose current task goes where it asks.

#include <algorithm>
#include <utility>
#include <vector>

#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/entity/activities/task.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "sandbox/player/client_driver.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/tasks.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::home_without_town {

constexpr int32_t kScene = 10002;

/// The title's tasks, each by id and status, held by the sandbox and sent, so that the first running one is the
/// strip's.
inline void HoldTitleTasks(sandbox::Sandbox& sandbox, int32_t title,
                           const std::vector<std::pair<int32_t, int32_t>>& tasks, int32_t target) {
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Titles& titles = sandbox::SubjectOf<sandbox::Titles>(session);
    titles.peerage_id = title;
    titles.tasks = Repeated<PackTask::Task>::Make();
    for (const auto& [id, status] : tasks) {
      titles.tasks->push_back(Make<PackTask::Task>([&](auto& r) {
        r.id = id;
        r.value = status == TaskModel::TASK_OVER_STATUS ? target : 0;
        r.target = target;
        r.status = status;
      }));
    }
    session.Send(Make<PackTask::M2C_PEERAGE_INFO>([&](auto& r) {
      r.peerage_id = titles.peerage_id;
      r.tasks = titles.tasks.Copy();
    }));
  });
  sandbox::ClientDriver::WaitUntil("the title's tasks", [&] {
    return std::ranges::all_of(
        tasks, [](const auto& task) { return PluginMM::task->model->GetChTask(task.first) != nullptr; });
  });
}

/// Sends the player from the town to the home without it, and waits until that is entered.
inline void Enter(sandbox::Sandbox& sandbox) {
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendEntry(session, kScene); });
  sandbox::ClientDriver::WaitUntil("home without the town", [] {
    return PluginMM::scene->model->SceneBase->id == kScene && PluginMM::scene->IsSceneLoaded();
  });
}

/// Taps the map's task strip once it shows that task.
inline void TapTaskStrip(int32_t task_id) {
  using sandbox::ClientDriver;
  const Weak<SceneObject> item = mygui_ext::FindChild(ClientDriver::FindNode("tasklist"), "list/taskitem");
  ClientDriver::WaitUntil("the task on the strip", [&] {
    const Ref<ChTask> task = mygui_ext::FindData<ChTask>(item);
    return item->IsActiveInHierarchy() && task && task->base_info->id == task_id;
  });
  ClientDriver::Tap(item);
}

}  // namespace dravik::home_without_town
