/*
 * Takes a scene's trigger file from the resource pool to a list of runners. Load waits for the
 * fetch, has the text parsed into rows, then compiles these into blocks and wraps each valid one
 * in a runner. The constructor that takes a text does the last two steps at once, without a fetch.
 * On the way through Load, a failed fetch, parse or compile is reported in `Error`, which the
 * caller checks afterwards.
 */
#include "features/story/triggers/trigger_bundle.h"

#include "core/task/task.h"
#include "data/csv/csv.h"
#include "data/entity/scene.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_blocks.h"
#include "features/story/triggers/trigger_runner.h"
#include "resource/files/file_manager.h"
#include "resource/loading/game_res_pool.h"

namespace dravik::scenario {
namespace {

constexpr std::string_view USER = "TriggerBundle";

}  // namespace

TriggerBundle::TriggerBundle(const entity::SceneBase& sbase) {
  std::string name = FileName(sbase.id);
  // Left absent, the name makes Load end at once, with RunnerList still null.
  if (FileManager::HasFileInfo(name)) _fname = std::move(name);
}

TriggerBundle::TriggerBundle(std::string_view text) {
  Rows rows;
  ParseText(text, rows);
  ParseTiggerBlock(rows);
}

std::string TriggerBundle::FileName(int32_t scene_id) { return Format("trigger_{0}.csv", scene_id); }

std::string TriggerBundle::ToString() const { return Format("TriggerBundle, fname:{0}", _fname.value_or("")); }

void TriggerBundle::Fail(std::string error) {
  ScenarioControl::Log.LogError("{0}", error);
  Error = std::move(error);
}

Routine TriggerBundle::Load() {
  if (!_fname) co_return;
  const Ref<Rows> rows = New<Rows>();
  co_yield Task::Call(_LoadTriggerCSV(*_fname, rows));
  // Going on after a failed fetch would reach the compile step without rows and log a second
  // error.
  if (!Error.empty()) co_return;
  try {
    ParseTiggerBlock(*rows);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

Routine TriggerBundle::_LoadTriggerCSV(std::string name, Ref<Rows> ret) {
  const Ref<DownloadItem2> item = GameResPool::GetItem(name, USER, LoadingSpeed::Fast);
  // Set before the first wait, so the early return on a failed download releases the item too.
  // USER must be the name given to GetItem.
  Task::SetLeave([item] { item->Release(USER); });
  while (!item->IsDone()) co_yield 0;
  if (item->HasError()) co_return Fail(item->Error());
  try {
    ParseText(item->Text(), *ret);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
  // ParseText only logs its failure and leaves `obj` absent; here that becomes an Error, unless
  // one is already set.
  if (!ret->obj && Error.empty()) Fail(Format("cant read trigger, file:{0}", name));
}

void TriggerBundle::TrimSpaces(Array<Ref<TriggerBase>>& list) {
  for (const Ref<TriggerBase>& row : list) row->cmd_type = std::string(TrimStart(row->cmd_type));
}

void TriggerBundle::ParseText(std::string_view text, Rows& ret) {
  try {
    Array<Ref<TriggerBase>> rows = CSV::Deserialize<TriggerBase>(text);
    TrimSpaces(rows);
    // A cell of blanks alone is empty after the trim, so its row goes too.
    rows.RemoveIf([](const Ref<TriggerBase>& row) { return row->cmd_type.empty() || row->cmd_type.starts_with("//"); });
    // Assigned last, so a parse that throws leaves `obj` absent, which tells it from a file with
    // no rows.
    ret.obj = std::move(rows);
  } catch (const std::exception& e) {
    ScenarioControl::Log.LogError("_LoadTriggerData, e:{0}", e.what());
  }
}

void TriggerBundle::ParseTiggerBlock(const Rows& ret) {
  if (!ret.obj) return ScenarioControl::Log.LogError("cant load trigger, file:{0}", _fname.value_or(""));
  try {
    TriggerCompiler compiler;
    const Array<Ref<TriggerBlock>> blocks = compiler.Build(*ret.obj);
    if (blocks.empty()) return;
    Array<Ref<TriggerRunner>>& runners = RunnerList.Ensure();
    for (const Ref<TriggerBlock>& block : blocks) {
      if (block->type == TriggerCommand::Trigger) {
        runners.push_back(New<TriggerRunner>(block));
      } else {
        ScenarioControl::Log.LogError("不支持的trigger type {0}", EnumName(block->type));
      }
    }
  } catch (const std::exception& e) {
    // A file that cannot be compiled leaves the scene in error, as one that cannot be read does.
    ScenarioControl::Log.LogError("_LoadTriggers, init failed! fname:{0}, e:{1}", _fname.value_or(""), e.what());
    // Set directly, since Fail would log the same failure again.
    Error = e.what();
  }
}

}  // namespace dravik::scenario
