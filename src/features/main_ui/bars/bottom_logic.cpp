/*
 * Runs the bottom bar of the main screen. It registers one entry for each menu type, shows the bar
 * once the adventure function is open, and turns a tap into the window that belongs to the entry.
 * The entries share that one unlock for being shown; those with an unlock of their own test it at
 * the tap. Red marks are found by paths built from the enum's names, so the names must match the
 * nodes.
 */
#include "features/main_ui/bars/bottom_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/mode.h"
#include "features/bag/package_control.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/championship/championship_control.h"
#include "features/gang/gang_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/main_ui_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/shop_control.h"
#include "features/task/title/task_control.h"
#include "features/toplist/toplist_control.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "resource/managers/sound_manager.h"
#include "tools/gm_control.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

// Rows of the mode table that don't count as a mode beside the campaign when a tap on Risk looks
// for one.
constexpr int32_t kWanfaTollgate = 1;
constexpr int32_t kWanfaMore = 999;

}  // namespace

void BottomLogic::AddRedFlags(BottomMenuType type, bool add) {
  // Risk becomes "BottomLogic/risk"; renaming an enum value therefore moves its mark.
  const std::string id = "BottomLogic/" + ToLower(EnumName(type));
  const Vector2 offset = type == BottomMenuType::Risk ? Vector2(-46, -55) : Vector2(-40, -30);
  if (add) UILogic::AddFlag(id, offset.x, offset.y);
  else UILogic::RemoveFlag(id);
  if (type != BottomMenuType::Risk) TollgateMapPanel::AddRedFlags(type, add);
}

void BottomLogic::InitInfos() {
  InitMenu(ToInt(BottomMenuType::Count));
  // Count ends the loop, so None, which lies behind it, gets no entry.
  for (int type = 0; type < ToInt(BottomMenuType::Count); ++type) {
    const auto menu = static_cast<BottomMenuType>(type);
    AddMenu(menu, menu != BottomMenuType::Task && menu != BottomMenuType::Mail, OpenFuncDefs::ID_MAOXIAN);
  }
}

BottomLogic::BottomLogic() {
  RefreshOn(PluginMM::funopen->model->OpenChangeEvent);
  RefreshOn(PluginMM::gang->model->RecvGangInfo);
  RefreshOn(PluginMM::gang->model->RecvGangMemberLeave);
}

void BottomLogic::OnUpdate() {
  MenuBar_Base::OnUpdate();
  PluginMM::mainUI->bottom->PlayEffect(BottomMenuType::Risk, true);
}

void BottomLogic::OnRefresh() {
  const bool open = IsFuncOpen(OpenFuncDefs::ID_MAOXIAN);
  for (const char* id : {"bg1", "bg2", "menu"}) SetActive(id, open);
}

void BottomLogic::OnClick(BottomMenuType type) {
  using namespace OpenFuncDefs;
  const FuncOpenControl& unlock = *PluginMM::funopen;
  BaseMM::sound->PlayUISound("click");
  switch (type) {
    case BottomMenuType::Risk: {
      // The hub once a mode beside the campaign is open, else the campaign's map.
      for (const Ref<entity::WanfaMain>& row : DB::WanfaMainList) {
        // The first other row with an open function is enough. If there is none, the loop runs out
        // and the campaign's map opens.
        if (row->id == kWanfaTollgate || row->id == kWanfaMore || !unlock.IsFuncOpen(row->func_id)) continue;
        WanfaMainPanel::ShowPanel(0);
        return;
      }
      PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
      return;
    }
    case BottomMenuType::Friend:
      if (unlock.IsFuncOpenAndTip(ID_HERO)) PluginMM::hero->ShowMain();
      return;
    case BottomMenuType::Task:
      if (unlock.IsFuncOpenAndTip(ID_TASK)) PluginMM::task->ShowTaskPanel(true);
      return;
    case BottomMenuType::Gang:
      // Called before the unlock test, so a tap on a gang entry that is still locked reaches the
      // task model too.
      PluginMM::task->model->ClientFinishTask(ID_GANG);
      // Only a gang member's tap clears the mark; for a player without a gang it stays.
      if (PluginMM::gang->HasGang()) AddRedFlags(BottomMenuType::Gang, false);
      if (unlock.IsFuncOpenAndTip(ID_GANG)) PluginMM::gang->ShowGangPanel();
      return;
    case BottomMenuType::Shop: {
      if (!unlock.IsFuncOpenAndTip(ID_SHOP_VOUCHER)) return;
      std::string page = "menu_shop";
      // The starting page follows the month card: the plain shop while that function is closed,
      // the card's page until the plus card is valid, and the charge page from then on.
      if (unlock.IsFuncOpen(ID_MONTHCARD)) {
        const bool plus = PluginMM::charge->model->isPlusCardValid();
        page = plus ? "menu_charge" : "menu_yueka";
      }
      PluginMM::shop->showShop(page);
      return;
    }
    case BottomMenuType::Mail: PluginMM::mailbox->ShowPanel(); return;
    case BottomMenuType::Tiplist:
      if (unlock.IsFuncOpenAndTip(ID_PAIHANGBANG)) PluginMM::toplist->ShowMainPanel();
      return;
    case BottomMenuType::Bag: PluginMM::package->ShowPackagePanel(); return;
    default: return;
  }
}

void BottomLogic::OnHold(const std::string& id, bool is_start) {
  if (id != "risk" && id != "friend") return;
  if (is_start) {
    holdtime = TimeUtils::GetServerTimeSec();
    return;
  }
  // Whole seconds are compared, and the difference must be above 1: a press begun at 100 and
  // released at 101 does nothing, while a release at 102 opens the tool.
  if (TimeUtils::GetServerTimeSec() - holdtime <= 1) return;
  if (id == "risk") PluginMM::gm->ShowPanel(true);
  else PluginMM::gm->ShowGMPanel();
}

}  // namespace dravik
