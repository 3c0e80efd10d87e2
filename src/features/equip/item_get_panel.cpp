/*
 * Gathers the table rows that name the wanted item, sorts them and draws one list row for each,
 * with buttons that fit the state of its feature. Each refresh rebuilds the sources from
 * `NeedItemid`, so `OpenWith` has to set the item before the panel is drawn. A tap reads the
 * source back from the button that was pressed and either enters the feature or opens the
 * automatic fight for a stage.
 */
#include "features/equip/item_get_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/open_func_defs.h"
#include "features/bag/item_utils.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/campaign/tollgate_control.h"
#include "resource/lang/lang.h"
#include "ui/widgets/list/list.h"

namespace dravik {

ItemGetPanel::ItemGetPanel() : MyPanel2(Dialog("get_items_panel", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_goto", &ItemGetPanel::GoToSource);
  ClickOn("btn_quickly_fight", &ItemGetPanel::AutoFightSource);
}

// Appends without clearing, so sources of several items can be gathered into one list; the caller
// empties it when a fresh one is wanted.
void ItemGetPanel::GetWay(Array<Ref<entity::ItemGetBase>>& getlist, int32_t needitemid) {
  for (const auto& row : DB::ItemGetBaseList) {
    if (row->itemids.Contains(needitemid) && !getlist.Contains(row)) getlist.push_back(row);
  }
}

// An open source with order 1 comes before a closed one with order 9; between two open ones, 5
// comes before 3. Equal sources give false both ways, which a sort's comparison needs.
bool ItemGetPanel::sortpath(const Ref<entity::ItemGetBase>& itema, const Ref<entity::ItemGetBase>& itemb) {
  const bool open_a = PluginMM::funopen->IsFuncOpen(itema->function_id);
  const bool open_b = PluginMM::funopen->IsFuncOpen(itemb->function_id);
  if (open_a != open_b) return open_a;
  return itema->order_by > itemb->order_by;
}

// Adds a source that is not a table row, marked by id 0. `row` refers to the element inside the
// array, so nothing else may be appended before its fields are filled.
void ItemGetPanel::AddOneFunction(Array<Ref<entity::ItemGetBase>>& getlist, int32_t functionid, std::string pic) {
  const auto& row = getlist.emplace_back(New<entity::ItemGetBase>());
  row->id = 0;
  row->function_id = functionid;
  row->pic = std::move(pic);
  row->function_name = Lang::GetString(Format("function_name{0}", functionid));
}

void ItemGetPanel::DoGoGetItem(const Ref<entity::ItemGetBase>& data) {
  // A source's second parameter is not handed on: no feature's way in takes one, and no source sets it.
  PluginMM::funopen->GotoFunction(data->function_id, data->param1);
}

void ItemGetPanel::OnRefresh() {
  m_getList.clear();
  // No item, or one without its row, has no sources: the empty mark, without a look-up that logs.
  const Ref<entity::EquipBase> base = DB::EquipBaseDic.Find(NeedItemid);
  SetText("titlebox/Text", Lang::GetString("equip_tip5", base ? base->title : ""));
  if (NeedItemid != 0) GetWay(m_getList, NeedItemid);
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = base;
  ItemUtils::UpdateItemBoxBase(FindChild("topbox/itembox"), box);
  SetText("topbox/name_info/name", base ? base->title : "");
  SetText("topbox/intro", base ? base->intro : "");
  m_getList.Sort(&ItemGetPanel::sortpath);
  SetActive("empty", m_getList.empty());
  _ways->UpdateItems(m_getList, {this, &ItemGetPanel::updateItem});
}

void ItemGetPanel::updateItem(Weak<SceneObject> row, Ref<entity::ItemGetBase> info) {
  namespace ui = mygui_ext;
  ui::SetRawImage(row, "icon", info->pic);
  ui::SetText(row, "desc", info->function_name);
  ui::SetText(row, "desc2", info->sub_function_name);
  // Both buttons start hidden, so each branch below turns on only what it allows.
  ui::SetActive(row, "btn_goto", false);
  ui::SetActive(row, "btn_quickly_fight", false);
  const bool open = PluginMM::funopen->IsFuncOpen(info->function_id);
  ui::SetActive(row, "warn", !open);
  if (!open) {
    const std::string tip = PluginMM::funopen->GetFuncNotOpenTip(info->function_id);
    // A closed feature that has no tip shows neither a warning nor a button.
    ui::SetActive(row, "warn", !tip.empty());
    ui::SetText(row, "warn", tip);
  } else if (info->function_id == OpenFuncDefs::ID_TOLLGATE2 && info->param1 >= 1) {
    // Here `param1` is a stage. It must have been fought before the way in appears, and the quick
    // fight needs a further check. A source of the same feature with `param1` 0 skips this and
    // gets the plain button.
    if (PluginMM::tollgate->CheckTollgateFighted(info->param1)) {
      ui::SetActive(row, "btn_goto", true);
      ui::SetActive(row, "btn_quickly_fight", PluginMM::tollgate->CheckCanAutoFight(info->param1));
    } else {
      ui::SetActive(row, "warn", true);
      ui::SetText(row, "warn", Lang::GetString("item_get_tip1"));
    }
  } else {
    ui::SetActive(row, "btn_goto", true);
  }
  ui::SetData(ui::FindChild(row, "btn_goto"), info);
  ui::SetData(ui::FindChild(row, "btn_quickly_fight"), info);
}

// A row's buttons hold the row's source.
void ItemGetPanel::GoToSource() {
  if (const Ref<entity::ItemGetBase> row = SenderData<entity::ItemGetBase>()) DoGoGetItem(row);
}

// Its button is shown only for a stage source whose `param1` is at least 1, so the value passed on
// is a stage.
void ItemGetPanel::AutoFightSource() {
  if (const Ref<entity::ItemGetBase> row = SenderData<entity::ItemGetBase>()) {
    TollgateAutoFightPanel::ShowPanel(row->param1);
  }
}

}  // namespace dravik
