/*
 * Keeps the list of owned runes and copies it onto the shared rows of the rune table. A full list
 * from the server replaces everything, and a single update adds one rune and may open its window.
 * Each path marks the rows first and raises OnDataUpdate after, because the views read the rows
 * and not the list.
 */
#include "features/bag/rune/rune_model.h"

#include "core/app/base_app.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/bag/rune/rune_control.h"
#include "features/main_city/main_city_control.h"
#include "net/dispatch/opcode_map.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kTaskStageClear = 107;
constexpr int32_t kTaskStory = 111;

/// A rune sent without its time counts as got at `fallback`.
int64_t TimeOf(const PackRune::Rune& rune, int64_t fallback = 0) { return rune.timestamp.value_or(fallback); }

}  // namespace

void RuneModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &RuneModel::RecvInfo);
  OpcodeMap::AddCallback(this, &RuneModel::RecvUpdate);
}

void RuneModel::OnRestart() {
  // As the bag: a reconnection is the same player, whose runes stay until the next full list.
  if (BaseApp::restart_type == RestartType::Reconnect) return;
  runes.clear();
  // With the list empty this clears the mark on every row; the rows belong to the global table and
  // would otherwise keep the old marks.
  UpdateAll();
  OnDataUpdate.Invoke();
}

Ref<entity::RuneBase> RuneModel::GetRuneInfo(int32_t runeid) { return DB::RuneBaseMap.Find(runeid); }

Array<Ref<entity::RuneBase>> RuneModel::GetRuneList(int32_t needtype) {
  return DB::RuneBaseList.Where([&](const auto& row) { return row->sort_id == needtype; });
}

void RuneModel::UpdateAll() {
  for (const Ref<entity::RuneBase>& row : DB::RuneBaseList) {
    row->get = false;
    const Ref<PackRune::Rune> owned = runes.Find([&](const auto& rune) { return *rune->id == row->id; });
    // `gettime` keeps its earlier value on a row that is not owned, so read it only when `get` is
    // true.
    if (!owned) continue;
    row->get = true;
    row->gettime = TimeOf(*owned);
  }
}

void RuneModel::RecvInfo(Ref<PackRune::M2C_RUNE_INFO> record) {
  // The list is copied because RecvUpdate appends to it later, which would otherwise change the
  // record's own list.
  runes = record->geted_runes ? record->geted_runes.Copy() : Array<Ref<PackRune::Rune>>{};
  UpdateAll();
  OnDataUpdate.Invoke();
}

void RuneModel::RecvUpdate(Ref<PackRune::M2C_RUNE_UPDATE> record) {
  const Ref<PackRune::Rune>& rune = record->new_rune;
  if (!rune) return;
  const Ref<entity::RuneBase> row = GetRuneInfo(rune->id);
  // A rune sent twice is listed once, though its row is marked again with the newer time. A rune
  // without a row is still kept in the list.
  if (!runes.Any([&](const auto& owned) { return *owned->id == *rune->id; })) runes.push_back(rune);
  if (row) {
    row->get = true;
    row->gettime = TimeOf(*rune, TimeUtils::GetServerTimeSec());
  }
  OnDataUpdate.Invoke();
  // Only rows of show_type 1 go on to a window, and story runes stop here. A stage-clear rune is
  // left to the main city, and the others are revealed at once.
  if (!row || row->show_type != 1 || row->task_type == kTaskStory) return;
  if (row->task_type == kTaskStageClear) {
    PluginMM::mainCity->ShowRuneOnReturn();
  } else {
    PluginMM::rune->ShowRuneGet(row);
  }
}

}  // namespace dravik
