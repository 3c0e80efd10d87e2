/*
 * Stores one record per feature, indexed by id, and keeps its open flag current from two sources.
 * The full push rebuilds the list and the character update carries the server's word for single
 * features, while stage progress is worked out here against each stage limit. Listeners are told
 * after a whole batch is applied, so they never see half of it.
 */
#include "core/unlock/func_open_model.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/open_func_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackOpenFunc;

namespace {

// Divides the two meanings of a condition: 9999 is still a task, 10000 is already a stage.
constexpr int32_t kHighestTaskId = 9999;

}  // namespace

std::string FuncOpenInfo::ToString() const {
  return Format("id:{0}, is_open:{1}, level:{2}, task:{3} , guanka_limit:{4} condition:{5} server_isopen:{6}", id,
                is_open, level_limit, task_limit, guanka_limit, condition, server_isopen);
}

void FuncOpenModel::OnAppInit() {
  PluginMM::character->model->EventOnTollgateChange.AddLisenter(this, &FuncOpenModel::OnGuankaUp);
  OpcodeMap::AddCallback(this, &FuncOpenModel::RecAllInfo);
  OpcodeMap::AddCallback(this, &FuncOpenModel::RecvChUpdate);
}

Ref<FuncOpenInfo> FuncOpenModel::GetInfo(int32_t id) const {
  // These two cases return null silently; an id without a record is logged below.
  if (id == 0 || !HasInfo()) return nullptr;
  if (_func_infos.HasIndex(id) && _func_infos[id]) return _func_infos[id];
  Log::LogError("GetFuncOpenInfo, 不存在的 id:{0}", id);
  return nullptr;
}

Ref<FuncOpenInfo> FuncOpenModel::ParseInfo(const OpenFuncInfo& entry) {
  const auto info = New<FuncOpenInfo>();
  info->id = entry.open_func_id;
  info->condition = entry.condition;
  // A condition of 0 means open from the start. A negative one sets neither limit and leaves the
  // feature closed.
  info->is_open = info->condition == 0;
  if (info->condition > kHighestTaskId) info->guanka_limit = info->condition;
  else if (info->condition > 0) info->task_limit = info->condition;
  return info;
}

void FuncOpenModel::RecAllInfo(Ref<M2C_OPENFUNC_BASE_INFO> push) {
  // Starts from empty slots, so records missing from this push disappear and references taken
  // earlier no longer follow the updates. Usable ids run from 1 to MAX_FUNC_OPEN - 1.
  _func_infos = Array<Ref<FuncOpenInfo>>(MAX_FUNC_OPEN);
  for (const auto& entry : push->arr_open_func) {
    const Ref<FuncOpenInfo> info = ParseInfo(*entry);
    if (info->id > 0 && info->id < MAX_FUNC_OPEN) _func_infos[info->id] = info;
    else Log::LogError("Feature id out of range: {0}", info->id);
  }
  // ParseInfo leaves stage-limited features closed, so the stage already reached has to be applied
  // before listeners are told.
  UpdateGuankaLimit(PluginMM::character->model->Character->max_tollgate_id);
  OpenChangeEvent.Invoke();
}

void FuncOpenModel::RecvChUpdate(Ref<M2C_OPENFUNC_CHARACTER_UPDATE> push) {
  bool changed = false;
  Array<int32_t> opened;
  for (const auto& entry : push->character_open_func) {
    // An entry without an id becomes 0, for which GetInfo returns null, and is skipped.
    const Ref<FuncOpenInfo> info = GetInfo(entry->open_func_id.value_or(0));
    if (!info) continue;
    // The server's word is tracked apart from the open flag. If progress has already opened a
    // feature and the server now confirms it, the id goes into the opened list although nothing
    // changed for OpenChangeEvent.
    const bool was_open = std::exchange(info->server_isopen, entry->is_open.value_or(0) != 0);
    if (info->server_isopen && !was_open) opened.push_back(info->id);
    changed |= std::exchange(info->is_open, info->server_isopen) != info->server_isopen;
  }
  if (changed) OpenChangeEvent.Invoke();
  for (const int32_t id : opened) EventServerOpened.Invoke(id);
}

void FuncOpenModel::OnGuankaUp(int32_t old, int32_t now) {
  if (UpdateGuankaLimit(now)) OpenChangeEvent.Invoke();
}

bool FuncOpenModel::UpdateGuankaLimit(int32_t now) {
  bool changed = false;
  for (const auto& info : _func_infos) {
    // Features that wait for a task or have no limit are left to the server's updates.
    if (!info || info->guanka_limit == 0) continue;
    // Reaching the stage is enough: a limit of 10005 opens at 10005 but not at 10004. The flag is
    // set both ways, so a lower value closes the feature again.
    const bool is_reached = now >= info->guanka_limit;
    changed |= std::exchange(info->is_open, is_reached) != is_reached;
  }
  return changed;
}

}  // namespace dravik
