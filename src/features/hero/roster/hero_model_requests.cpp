// The requests that change heroes, and the replies that bring the changed heroes back.

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/equip_defs.h"
#include "data/defs/hero_defs.h"
#include "data/defs/open_func_defs.h"
#include "features/college/college_control.h"
#include "features/hero/card/hero_tupo_res_panel.h"
#include "features/hero/card/hero_up_star_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/split/hero_split_panel.h"
#include "features/hero/star_sign/hero_star_sign_point_tip.h"
#include "features/hero/star_sign/hero_star_sign_reset_panel.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/main_city/main_city_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/fade/screen_fades.h"
#include "ui/common/notice_control.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik {

using namespace PackHero;

namespace {

void Tip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key)); }

// Starts a request with both ids, the table row and the roster instance, and leaves the other
// fields to the caller. The hero needs a record, as `heroid` reads it unchecked.
template <class Request>
Ref<Request> RequestOn(const Ref<HeroInfo>& info) {
  const auto request = New<Request>();
  request->hero_id = info->heroid();
  request->ch_hero_id = info->ch_heroid();
  return request;
}

/// Item boxes of [item id, count] entries, and the returned silver as its overflow item.
Array<Ref<ItemBoxInfo>> ReturnedItems(const SharedArray<Ref<PackChEquip::gift_equip>>& equips, int32_t silver) {
  Array<Ref<ItemBoxInfo>> items;
  const auto add = [&items](int32_t equip_id, int64_t count) {
    const auto& item = items.emplace_back(New<ItemBoxInfo>());
    item->baseinfo = DB::EquipBaseDic[equip_id];
    item->num = count;
  };
  for (const auto& equip : equips) add(equip->equip_id, equip->equip_num);
  // Silver arrives apart from the item list and is appended as one more box. One item entry and
  // 500 silver make two boxes; with 0 silver there is just the one.
  if (silver > 0) add(EquipDefs::FUNCTION_EQUIP_ID_SILVER_OVERFLOW, silver);
  return items;
}

}  // namespace

// No opcode is passed, so a handler's parameter type is what ties it to its message; changing that
// type changes what the handler receives.
void HeroModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &HeroModel::RecvHeroList);
  AddCallback(this, &HeroModel::RecvHeroUpdate);
  AddCallback(this, &HeroModel::RecvTujianinfo);
  AddCallback(this, &HeroModel::RecvTujianReward);
  AddCallback(this, &HeroModel::RecvCapFullTip);
  AddCallback(this, &HeroModel::RecvKuoRong);
  AddCallback(this, &HeroModel::RecvResetSkill);
  AddCallback(this, &HeroModel::RecvSpitHero);
  AddCallback(this, &HeroModel::RecvSpitHeroSet);
  AddCallback(this, &HeroModel::ChekHeroCanSplitResp);
  AddCallback(this, &HeroModel::RecvGetHeroSplitReturn);
}

void HeroModel::SendGetHerolist() { Network::SendProbuf<C2M_HERO_LIST>(); }

void HeroModel::SendMerge(const Ref<HeroInfo>& info) {
  // A closed feature ends here with a tip, and nothing goes to the server.
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_HERO_COMBINE)) return Tip("func_open_not_open");
  Network::SendProbuf(RequestOn<C2M_HERO_MERGE>(info));
}

void HeroModel::SendUpStar(const Ref<HeroInfo>& info) {
  // Goes out with the table row's id alone, without the instance id that `RequestOn` would add.
  Network::SendProbuf(Make<C2M_HERO_UP_STAR>([&](auto& r) { r.hero_id = info->heroid(); }));
}

// Nothing in the roster changes on sending; hero changes come in through `RecvHeroUpdate`.
void HeroModel::SendUpdate(const Ref<HeroInfo>& info, int32_t needgold, int32_t use_equipid) {
  const auto request = RequestOn<C2M_HERO_UP_LEVEL>(info);
  request->use_gold = needgold;
  request->use_equip_id = use_equipid;
  Network::SendProbuf(request);
}

// Unlike `SendUpSkill`, this leaves `addskillnum` alone, because the breakthrough branch of
// `RecvHeroUpdate` does not announce a count.
void HeroModel::Sendtupo(const Ref<HeroInfo>& info, const Array<int32_t>& addlist, int32_t use_gold) {
  const auto request = RequestOn<C2M_HERO_TUPO>(info);
  request->skill_levels_add = addlist;
  request->use_gold = use_gold;
  Network::SendProbuf(request);
}

void HeroModel::SendGetTujianinfo() { Network::SendProbuf<C2M_HERO_STAR_TUJIAN>(); }

void HeroModel::SendGetTujianReward(int32_t starnum) {
  Network::SendProbuf(Make<C2M_HERO_STAR_TUJIAN_AWARD>([&](auto& r) { r.star_num = starnum; }));
}

void HeroModel::SendUpSkill(const Ref<HeroInfo>& info, const Array<int32_t>& addlist) {
  // The total is kept for `RecvHeroUpdate`, which passes it to `OnSkillUpSuccess`: {1, 0, 2} gives
  // 3. A second call before the reply replaces the first total.
  addskillnum = 0;
  for (const int32_t add : addlist) addskillnum += add;
  const auto request = RequestOn<C2M_HERO_SKILL_LEVEL_UP>(info);
  request->skill_levels_add = addlist;
  Network::SendProbuf(request);
}

void HeroModel::SendUpdateOne(const Ref<HeroInfo>& info, int32_t usegold, int32_t useitemid) {
  const auto request = RequestOn<C2M_HERO_UP_SINGLE_LEVEL>(info);
  request->use_gold = usegold;
  request->use_equip_id = useitemid;
  Network::SendProbuf(request);
}

void HeroModel::SendKuoRong(bool needmoney, int32_t useitemnum) {
  Network::SendProbuf(Make<C2M_ADD_GROW_FRUIT_CAPACITY>([&](auto& r) {
    r.is_buy = needmoney ? 1 : 0;
    r.use_equip_num = useitemnum;
  }));
}

void HeroModel::SendResetSkill(const Ref<HeroInfo>& info) {
  Network::SendProbuf(RequestOn<C2M_HERO_SKILL_LEVEL_RESET>(info));
}

// The hero stays in the roster until `RecvSpitHero` handles the reply.
void HeroModel::SendSpitHero(const Ref<HeroInfo>& info) { Network::SendProbuf(RequestOn<C2M_HERO_DECOMPOSE>(info)); }

void HeroModel::SendSpitHeroSet(const Array<Ref<HeroDecomposeSet>>& decompose_set) {
  Network::SendProbuf(Make<C2M_SET_AUTO_DECOMPOSE>([&](auto& r) { r.decompose_set = decompose_set; }));
}

void HeroModel::SendActivityStar(int32_t ch_heroid, int32_t pointid) {
  // Noted before the request goes out, so that the value is in place whenever a reply is handled.
  last_active_pointid = pointid;
  Network::SendProbuf(Make<C2M_ACTIVE_STAR_SIGN_POINT>([&](auto& r) {
    r.ch_hero_id = ch_heroid;
    r.point_id = pointid;
  }));
}

void HeroModel::SendResetStar(int32_t ch_heroid, int32_t heroid, int32_t rest_type) {
  Network::SendProbuf(Make<C2M_RESET_HERO_STAR_SIGN>([&](auto& r) {
    r.ch_hero_id = ch_heroid;
    r.hero_id = heroid;
    r.reset_type = rest_type;
  }));
}

// The first step of a split: `ChekHeroCanSplitResp` opens the split panel only if the reply gives
// no reason against it.
void HeroModel::ChekHeroCanSplit(const Ref<HeroInfo>& heroInfo) {
  Network::SendProbuf(RequestOn<C2M_CHECK_HERO_CAN_DECOMPOSE>(heroInfo));
}

// Asks for a preview of the returned items. `RecvGetHeroSplitReturn` stores the answer on the
// hero, and until then `GetSplitItemList` gives an empty list.
void HeroModel::GetHeroSplitReturn(int32_t chheroid, int32_t heroid) {
  Network::SendProbuf(Make<C2M_HERO_DECOMPOSE_GET_RETURN>([&](auto& r) {
    r.ch_hero_id = chheroid;
    r.hero_id = heroid;
  }));
}

void HeroModel::RecvHeroUpdate(Ref<M2C_HERO_ATTR_UPGRADE> data) {
  if (data->data.empty()) return Log::LogError("RecvHeroUpdate data list is empty");
  Ref<HeroInfo> old_hero;
  Ref<HeroInfo> new_hero;
  // Every entry goes through `MergeHero`, but the screens below are told of one hero: the last
  // entry's, with the latest snapshot that a merge handed back.
  for (const auto& detail : data->data) {
    auto [hero, snapshot] = MergeHero(detail);
    new_hero = std::move(hero);
    if (snapshot) old_hero = std::move(snapshot);
  }
  // An update without its operation still counts, but tells the screens nothing.
  const Optional<int32_t> op_type = data->op_type;
  switch (op_type.value_or(0)) {
    case HeroDefs::HERO_OP_TYPE_MERGE:
      Tip("heros_tip6");
      control->ShowInfoPanel(new_hero);
      break;
    case HeroDefs::HERO_OP_TYPE_UP_STAR:
      // The lambda holds its own references to both heroes, so they stay alive until the fade
      // calls it, after this handler may have returned.
      FileScenePanel::ShowPanel(0.3F, 0.3F, 0, 0.5F, 1,
                                [new_hero, old_hero] { ShowNew<HeroUpStarPanel>(new_hero, old_hero); }, 0.3F);
      break;
    case HeroDefs::HERO_OP_TYPE_TUPO:
      control->CloseSkillUpPanel();
      HeroTupoResPanel::ShowPanel(new_hero, old_hero);
      break;
    case HeroDefs::HERO_OP_TYPE_SKILL_UP:
      // The panel that chose the levels closes before listeners hear of the success. The count
      // comes from `SendUpSkill`, as the reply is not read for it.
      control->CloseSkillUpPanel();
      OnSkillUpSuccess.Invoke(addskillnum);
      break;
    case HeroDefs::HERO_OP_TYPE_SKILL_RESET: Tip("hero_skill_reset1"); break;
    case HeroDefs::HERO_OP_TYPE_ACTIVE_STAR_SIGN:
      Tip("hero_starsign_activeok");
      HeroStarSignPointTip::hidepanel();
      break;
    case HeroDefs::HERO_OP_TYPE_RESET_STAR_SIGN:
      Tip("hero_starsign_resetok");
      HeroStarSignResetPanel::hidepanel();
      break;
    default: break;
  }
  // Stars and red dots are brought up to date before `OnHeroUpdate`, because its listeners redraw
  // from them; `HeroPanel`, for one, reads the book's red flag while redrawing.
  updateTotalStar();
  updateRedflag();
  if (!op_type.has_value()) return Log::LogError("RecvHeroUpdate without op_type");
  OnHeroUpdate.Invoke(*op_type, old_hero, new_hero);
}

void HeroModel::RecvTujianinfo(Ref<M2C_HERO_STAR_TUJIAN> data) {
  // The model takes its own list, which `RecvTujianReward` later extends.
  got_award_list = data->star_num_list.Copy();
  updateRedflag();
  OnHeroTujianUpdate.Invoke();
}

void HeroModel::RecvTujianReward(Ref<M2C_HERO_STAR_TUJIAN_AWARD> data) {
  // The claimed step is added locally, so the red dot can be worked out again without asking for
  // the whole list.
  got_award_list.push_back(data->star_num);
  updateRedflag();
  OnHeroTujianGetReward.Invoke();
  Tip("heros_tip5");
}

void HeroModel::RecvCapFullTip(Ref<M2C_NOTICE_FULL_CAPACITY> data) {
  // A full fruit store offers two ways out, training or extending, while a full primary course
  // offers one. Other kinds are ignored.
  switch (*data->capacity_sort) {
    case HeroDefs::CAPACITY_SORT_GROW_FRUIT:
      CommonMessagePanel::ShowCustom2NoCancel(
          std::string(), Lang::GetString("fruit_overlimit_tip1"), Lang::GetString("fruit_extent_tip5"),
          Lang::GetString("fruit_extent_tip6"), [] { PluginMM::college->TrainHero(nullptr); },
          [] { HeroUtils::FruitMaxExtend(); });
      break;
    case HeroDefs::CAPACITY_SORT_PRIMARY_COURSE:
      CommonMessagePanel::ShowCustom1NoCancel(std::string(), Lang::GetString("fruit_overlimit_tip2"),
                                              Lang::GetString("fruit_extent_tip4"), [] {
        // The hiding comes first; in the opposite order it could take down the panel that has just
        // been opened.
        PluginMM::mainCity->HidePanelOverMainUI();
        PluginMM::mainCity->ShowIdleDaxuePanel();
      });
      break;
    default: break;
  }
}

void HeroModel::RecvKuoRong(Ref<M2C_ADD_GROW_FRUIT_CAPACITY> /*data*/) { Tip("fruit_extent_tip3"); }

// The update of the same operation shows the reset.
void HeroModel::RecvResetSkill(Ref<M2C_HERO_SKILL_LEVEL_RESET> /*data*/) {}

void HeroModel::RecvSpitHero(Ref<M2C_HERO_DECOMPOSE> data) {
  // The hero is looked up while it is still in the roster. A reply for one already removed ends
  // here, without a reward window.
  const Ref<HeroInfo> hero = GetHeroinfo(data->ch_hero_id);
  if (!hero) return;
  Array<Ref<ItemBoxInfo>> rewards = ReturnedItems(data->equips, *data->return_silver);
  // Heavier items come first, and one without a table row weighs 0. The comparison is strict, so
  // equal weights count as neither before the other, as sorting requires.
  rewards.Sort([](const Ref<ItemBoxInfo>& a, const Ref<ItemBoxInfo>& b) {
    const int32_t weight_a = a->baseinfo ? a->baseinfo->rank_weight : 0;
    const int32_t weight_b = b->baseinfo ? b->baseinfo->rank_weight : 0;
    return weight_a > weight_b;
  });
  // Both windows close before the hero leaves the roster, so neither still shows it when the
  // listeners redraw.
  HeroSplitPanel::hidepanel();
  control->HideInfoPanel();
  // The hero is held both in the map by instance id and in the list, and has to leave both. The
  // list entry is matched by object identity, so the two must share the same object.
  herodic.erase(hero->ch_heroid());
  heroList.RemoveAt(heroList.FindIndex([&](const Ref<HeroInfo>& entry) { return entry == hero; }));
  // The hero's stars leave the totals and the red dot with it.
  updateTotalStar();
  updateRedflag();
  // A split has no operation type and no heroes to compare, so listeners must accept 0 and two
  // nulls.
  OnHeroUpdate.Invoke(0, nullptr, nullptr);

  // The reward window takes item records instead of boxes. They are built in sorted order, and an
  // item without a table row gets id 0.
  Array<Ref<entity::EquipItem>> items;
  for (const auto& reward : rewards) {
    const auto& item = items.emplace_back(New<entity::EquipItem>());
    item->equip_id = reward->baseinfo ? reward->baseinfo->id : 0;
    item->stack_num = static_cast<int32_t>(reward->num);
  }
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("hero_split_tip3"),
                                .desc = Lang::GetString("hero_split_tip4"),
                                .buttonstr = Lang::GetString("task_tip12"),
                                .equiplist = std::move(items),
                                .get_status = CommonRewardPanel::kClaimable,
                                .showclose = false});
}

void HeroModel::RecvSpitHeroSet(Ref<M2C_SET_AUTO_DECOMPOSE> data) {
  // The settings change only when the server's answer arrives, and are replaced as a whole, not
  // merged.
  heroSplitSetlist = data->decompose_set.Copy();
  OnHeroSplitSetUpdate.Invoke();
  Tip("hero_split_tip5");
}

void HeroModel::ChekHeroCanSplitResp(Ref<M2C_CHECK_HERO_CAN_DECOMPOSE> data) {
  const std::string lang_id = data->lang_id.value_or(std::string());
  // An absent reason and an empty one both mean that the split is allowed.
  if (lang_id.empty()) {
    // A check for a hero that has left the roster has nothing to split.
    if (const Ref<HeroInfo> hero = GetHeroinfo(data->ch_hero_id)) HeroSplitPanel::showPanel(hero);
    return;
  }
  // The reason is the number of a server text; a text that is no number counts as 0.
  BaseMM::notice->ShowTip(NoticeControl::GetServerString(TryParse<int32_t>(lang_id).value_or(0)));
}

void HeroModel::RecvGetHeroSplitReturn(Ref<M2C_HERO_DECOMPOSE_GET_RETURN> data) {
  const Ref<HeroInfo> hero = GetHeroinfo(data->ch_hero_id);
  if (!hero) return;
  hero->splitReturnList = ReturnedItems(data->return_equips, *data->return_silver);
  // The list is stored before the event, which carries the instance id so that a listener can tell
  // whether its own hero is meant.
  OnHeroSplitReturnUpdate.Invoke(hero->ch_heroid());
}

}  // namespace dravik
