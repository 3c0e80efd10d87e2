/*
 * Shows the window of the role's own profile and fills its first tab from several models. A
 * character update redraws the head, the name and the experience bar, then walks the rows that
 * already lie in the scroll content. Each row's object name gives the key by which FactOf finds
 * its text, so those names and the keys here must agree. The other tabs are child logics, and the
 * tab to open comes from a static id once the menu is there.
 */
#include "features/role/profile/role_info_panel.h"

#include "core/app/app.h"
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/role.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/all.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/bag/rune/rune_logic.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_model.h"
#include "features/role/character_control.h"
#include "features/role/profile/setting_logic.h"
#include "features/task/achieve/chengjiu_logic.h"
#include "resource/lang/lang.h"
#include "startup/sdk/default_sdk.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/toggle_group.h"

namespace dravik {
namespace {

constexpr std::string_view kRowPrefix = "item_";
constexpr int kBestPowerHeroes = 5;
constexpr int32_t kRewardStage = 2;

const Ref<entity::Character>& InfoRole() { return PluginMM::character->model->Character; }

}  // namespace

RoleInfoLogic::RoleInfoLogic() {
  RefreshOn(PluginMM::character->model->EventCharacterUpdate);
  App::sdk->BindRestartCallback.Add(this, &RoleInfoLogic::needrestart);
  ClickOn("head", [] { PluginMM::character->ShowChangeHead(); });
  ClickOn("btn_edit_name", [] { PluginMM::character->ShowChangeName(true); });
}

void RoleInfoLogic::OnInit() { m_itemlist = FindChild("scroll_rect_info/content"); }

void RoleInfoLogic::needrestart() {
  // The callback is added in the constructor and can come while this tab is hidden; only a visible
  // tab passes the restart on.
  if (Visible()) App::sdk->Call("doRestart");
}

void RoleInfoLogic::updateview() {
  const Ref<entity::Character>& role = InfoRole();
  // This return also protects the rows, since FactOf dereferences the role without a test.
  if (!role) return Log::LogError("roleinfo is null");
  PrefabUtils::UpdateRoleHead(FindChild("head"), *role);
  SetText("player_name", role->nick);

  const Weak<SceneObject> box = FindChild("lv_box");
  mygui_ext::SetActive(box, "exp_add_bar", true);
  mygui_ext::SetActive(box, "exp_bar", false);
  const Weak<SceneObject> bar = mygui_ext::FindChild(box, "exp_add_bar");
  // The row of the next level holds the experience to reach it: at level 9, exp is measured
  // against row 10. Without such a row the level is the highest, so the bar is drawn full at 100
  // of 100, its percent text is blanked and "max" is shown.
  const bool has_next = DB::LevelUpgradeMap.HasKey(role->level + 1);
  if (has_next) {
    PrefabUtils::UpdateExp(bar, role->exp, DB::LevelUpgradeMap[role->level + 1]->exp);
  } else {
    PrefabUtils::UpdateExp(bar, 100, 100);
    mygui_ext::SetText(bar, "percent", "");
  }
  mygui_ext::SetActive(box, "max", !has_next);
  mygui_ext::SetText(box, "lv_info/value", role->level);
  UpdateInfoList();
}

void RoleInfoLogic::UpdateInfoList() {
  // Looked up once for the whole walk, as more than one row needs it.
  const Ref<HeroInfo> best_hero = GetBestHero();
  for (const Ref<SceneObject> go : m_itemlist->Children()) {
    std::string key = go->name;
    // A row named "item_gang" gets the key "gang"; a name without the prefix is used as it is.
    if (key.starts_with(kRowPrefix)) key.erase(0, kRowPrefix.size());
    const Fact fact = FactOf(key, best_hero);
    // A row without a fact stays in the list, grey and with the text of "func_open_tip3". The grey
    // look is set both ways on each pass, so a row recovers once its fact can be shown.
    rect_ext::SetGrayAll(go, !fact.shown, true, false);
    if (!fact.shown) mygui_ext::SetText(go, "text", Lang::GetString("func_open_tip3"));
    else if (fact.text) mygui_ext::SetText(go, "text", *fact.text);
  }
}

RoleInfoLogic::Fact RoleInfoLogic::FactOf(std::string_view key, const Ref<HeroInfo>& best_hero) const {
  const entity::Character& role = *InfoRole();
  if (key == "guanka") {
    // If the stage of max_tollgate_id has sort_id 2, the title comes from the stage before it, one
    // step back and no further. A row missing at either step gives an empty fact, which greys the
    // row.
    const auto stage = DB::TollgateBaseMap.Find(role.max_tollgate_id);
    const auto shown =
        stage && stage->sort_id == kRewardStage ? DB::TollgateBaseMap.Find(stage->pre_tollgate_id) : stage;
    if (!shown) Log::LogWarning("toggleinfo:{0} null", role.max_tollgate_id);
    return shown ? Fact::Of(shown->title) : Fact{};
  }
  if (key == "gang") {
    if (!IsFuncOpen(OpenFuncDefs::ID_GANG)) return {};
    // Having no gang is still a fact to show, in normal colours. The test has to come before the
    // next line, which dereferences gang_info unchecked.
    if (!PluginMM::gang->HasGang()) return Fact::Of(Lang::GetString("setting_lang_weijiaru"));
    const Optional<std::string>& title = PluginMM::gang->model->gang_info->gang_info->title;
    if (!title) Log::LogWarning("gang info is null");
    return title ? Fact::Of(*title) : Fact{};
  }
  if (key == "arena_rank") {
    // An arena_level below 1 is treated like a function that is not open.
    if (!IsFuncOpen(OpenFuncDefs::ID_AREA) || role.arena_level < 1) return {};
    const auto& arena = PluginMM::arena->model->arena_info;
    if (!arena || !arena->arena) {
      // The row keeps its text and loses its grey look.
      Log::LogWarning("_arena_info info is null");
      return {.shown = true};
    }
    const auto tier = DB::ArenaLevelMap.Find(role.arena_level);
    // A level without a row in the table leaves the title empty: a score of 1200 then reads
    // "#5781200".
    return Fact::Of((tier ? tier->title : std::string()) + "#578" + ToText(arena->arena->score));
  }
  if (key == "best_hero" || key == "best_power") {
    // best_hero is null when no hero has ch_info, so both rows turn grey together and the power
    // row does not show a sum of 0 for want of heroes.
    if (!IsFuncOpen(OpenFuncDefs::ID_HERO) || !best_hero) return {};
    if (key == "best_power") return Fact::Of("#591" + ToText(GetBestPower()));
    const auto base = best_hero->base_info();
    return Fact::Of(base ? base->title : std::string());
  }
  if (key == "build_level_total") return Fact::Of(ToText(role.build_sum_level));
  if (key == "dashendian_level") return Fact::Of(ToText(PluginMM::mainCity->model->McityLevel));
  // An unknown key ends up grey, like a locked row.
  return {};
}

Ref<HeroInfo> RoleInfoLogic::GetBestHero() {
  Ref<HeroInfo> best;
  for (const Ref<HeroInfo>& hero : PluginMM::hero->model->heroList) {
    if (!hero->ch_info) continue;
    // Only a strictly higher value replaces the best, so the earlier hero in the list wins a tie.
    // The test above makes sure that best has ch_info.
    if (!best || hero->ch_info->fight_capacity > best->ch_info->fight_capacity) best = hero;
  }
  return best;
}

int64_t RoleInfoLogic::GetBestPower() {
  // Where gives an array of its own, so sorting it leaves the order of the model's list alone. It
  // also drops heroes without ch_info, which the comparison dereferences.
  Array<Ref<HeroInfo>> heroes = PluginMM::hero->model->heroList.Where([](const auto& hero) { return hero->ch_info; });
  heroes.Sort([](const auto& a, const auto& b) { return a->ch_info->fight_capacity > b->ch_info->fight_capacity; });
  int64_t total = 0;
  // Adds at most five heroes and copes with fewer: 100, 80 and 50 give 230, and an empty list
  // gives 0. The sum is 64 bits wide.
  for (int i = 0; i < std::min(kBestPowerHeroes, heroes.size()); ++i) total += heroes[i]->ch_info->fight_capacity;
  return total;
}

RoleInfoPanel::RoleInfoPanel() : MyPanel2(Dialog("player_info", {.closes_on = {CompId::OUTSIDE}})) {
  _role = AddChild<RoleInfoLogic>("content/menu_player");
  _rune = AddChild<RuneLogic>(RuneLogic::kPart);
  _chengjiu = AddChild<ChengjiuLogic>("content/menu_chengjiu");
  _setting = AddChild<SettingLogic>("content/menu_setting");
}

void RoleInfoPanel::OnInitComp(const std::string& id) {
  if (id != "menulist") return;
  // The entries that depend on an open function are set up before a tab is selected.
  SetFuncOpen("menulist/menu_chengjiu", OpenFuncDefs::ID_NORMAL_ACHIEVE);
  SetFuncOpen("menulist/menu_rune", OpenFuncDefs::ID_RUNE);
  _tabs->SelectItemById(selectID);
}

void RoleInfoPanel::ModifyFlags(const FlagList& flags) {
  // A null list counts as an empty one and takes the flag away.
  if (flags && !flags->empty()) AddFlag("HeadLogic/head", -28, -25);
  else RemoveFlag("HeadLogic/head");
}

void RoleInfoPanel::AddLeftFlags(std::string_view btn_id, bool add) {
  // The btn_id "menu_rune" gives "RoleInfoPanel/menulist/menu_rune". Adding and removing share
  // this path, so a flag is taken off by the same btn_id that set it.
  const std::string flag = Format("RoleInfoPanel/menulist/{0}", btn_id);
  if (add) AddFlag(flag, -49, -19);
  else RemoveFlag(flag);
}

}  // namespace dravik
