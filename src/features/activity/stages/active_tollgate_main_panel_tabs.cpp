// The ranking and reward tabs of the ladder's window.

#include <string_view>

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/bag/item_utils.h"
#include "features/boss/boss_lines.h"
#include "features/hero/hero_id_level.h"
#include "features/role/character_control.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/logic/ui_logic_flags.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackActivityTollgate;
using ActiveDefs::ACTiVE_SORT_ID_FOR_CHALLENGE;

namespace {

ActiveTollgateControl& TabsLadder() { return *PluginMM::active_tollgate; }

/// The items of a reward list of the row `id` of `table`; an entry that is no [item id, count] pair is logged and left
/// out, and the row shows the others.
Array<Ref<entity::EquipItem>> ItemsOf(const ValueList& pairs, std::string_view table, int32_t id) {
  Array<Ref<entity::EquipItem>> items;
  // A row without awards still gives an empty array, so the caller can push one entry for each row
  // and keep the indexes in step.
  if (!pairs) return items;
  for (const Value& pair : *pairs) {
    if (!ItemUtils::IsItemPair(pair)) {
      Log::LogError("{0} {1}: the reward {2} is no [item id, count] pair", table, id, pair.ToString());
      continue;
    }
    // Both numbers are read through their text: the pair [1001, 5] becomes the item 1001 with a
    // count of 5.
    items.push_back(Make<entity::EquipItem>([&](auto& item) {
      item.equip_id = ConvertUtils::ToInt(pair[0].ToString());
      item.stack_num = ConvertUtils::ToInt(pair[1].ToString());
    }));
  }
  return items;
}

// An item the tables lack weighs 0, so it sorts behind those with a positive weight instead of
// stopping the sort.
int RankWeight(const Ref<entity::EquipItem>& item) {
  const Ref<entity::EquipBase> base = DB::EquipBaseDic.Find(item->equip_id);
  return base ? base->rank_weight : 0;
}

/// A ranking place's line-up, as the activity boss's board draws one: only with its levels, not at level 0 as the
/// world boss's.
void DrawHeroes(const Weak<SceneObject>& item, const Ref<PackWorldBoss::Heros>& heros, const std::string& owner) {
  mygui_ext::FindChild<List>(item, "hero_list")
      ->UpdateItems(BossLines::LeveledHeroCards(heros, owner),
                    [](Weak<SceneObject> cell, Ref<HeroIdLevel> hero) { BossLines::UpdateHeros(cell, hero); });
}

/// A claim button's glow: gone from a row redrawn, and back on one that can be claimed.
void ClearGlow(const Weak<SceneObject>& button) { BaseMM::partical->ClearEffect(button->transform()); }

// The effect loops until it is cleared, which is why the methods that redraw a button call
// ClearGlow before they decide on a glow. When no effect comes back there is nothing to bind.
void Glow(const Weak<SceneObject>& button) {
  if (const Weak<ParticalInstance> effect =
          BaseMM::partical->PlayLoopEffect(ParticalDef::ID_CHALLENGE_REWARD, button->transform())) {
    effect->BindUI();
  }
}

}  // namespace

// The ranking tab.

void ActiveTollgateMainPanel::UpdateToplistInfo() {
  const auto ranking = _model->GetRankInfo(active_id);
  // The board may not have arrived yet. HandleRecvRankInfo refreshes the tab once it does.
  if (!ranking) return;
  _old_toplist = _model->GetOldRankInfo(active_id, difficult);
  // One look-up a row, however long both boards are.
  _old_ranks.clear();
  // Maps each player's key to the rank on the kept board, for UpdateTopPlayer to look up. It is
  // filled before the rows are drawn and stays empty without a kept board, so no arrows appear
  // then.
  if (_old_toplist && _old_toplist->persons) {
    for (const Ref<RankPerson>& before : *_old_toplist->persons)
      _old_ranks.emplace(*before->unique_key, *before->rank_id);
  }
  // One reply carries the boards of several difficulties; the one on view is picked out here. A
  // missing board, a missing list and an empty list all lead to the same notice.
  const Ref<ScoreRank> board =
      ranking->ranks ? ranking->ranks->Find([&](const auto& rank) { return rank->difficult == difficult; }) : nullptr;
  const bool empty = !board || !board->persons || board->persons->empty();
  SetActive("toplist_info/scroll_rect_info", !empty);
  SetActive("toplist_info/no_info", empty);
  if (empty) return;
  _board->UpdateItems(board->persons, {this, &ActiveTollgateMainPanel::UpdateTopPlayer});
}

void ActiveTollgateMainPanel::UpdateTopPlayer(const Weak<SceneObject>& item, const Ref<RankPerson>& person) {
  // Lets a tap on the row reach ShowRanked with this person.
  mygui_ext::SetData(item, person);
  const auto& own = PluginMM::character->model->Character;
  const bool mine = own && own->unique_key == *person->unique_key;
  mygui_ext::SetSprite(item, "bg", mine ? "common/bg_common11b" : "common/bg_common11");
  mygui_ext::SetText(item, "Text1", *person->nick);
  mygui_ext::SetText(item, "Text2", Lang::GetString("period_act_tollgate_rankvalue", *person->value));
  mygui_ext::SetText(item, "ranking_info/Text", *person->rank_id);
  mygui_ext::SetActive(item, "gang_name", false);
  DrawHeroes(item, person->heros, person->unique_key);
  // Both arrows go off first, since a row drawn earlier for another player may have left one on.
  mygui_ext::SetActive(item, "rank_up", false);
  mygui_ext::SetActive(item, "rank_down", false);
  const auto old = _old_ranks.find(*person->unique_key);
  // A player new to the board has no old rank to compare with, so they get no arrow, just like one
  // whose rank has not moved.
  if (old == _old_ranks.end() || old->second == person->rank_id) return;
  // A smaller rank is a better one: from 8 to 5 shows the up arrow with 3, from 5 to 8 the down
  // arrow with 3.
  if (person->rank_id < old->second) {
    mygui_ext::SetActive(item, "rank_up", true);
    mygui_ext::SetText(item, "rank_up/Text", old->second - person->rank_id);
  } else {
    mygui_ext::SetActive(item, "rank_down", true);
    mygui_ext::SetText(item, "rank_down/Text", person->rank_id - old->second);
  }
}

// The reward tab.

void ActiveTollgateMainPanel::UpdateRewardInfo() {
  // Runs parallel to the list's rows: the pass award first, then the top ranks, then the
  // percentage bands. Each AddItem below goes with exactly one push_back, and _UpdateItems pairs
  // them by index, so a row added without its entry would shift the awards of those after it.
  _rewardlist.clear();
  // Holds the data of the first row with something to show for the player, which _UpdateItems
  // scrolls to. The helpers set it while it is still null, so the order of the rows decides which
  // one wins.
  _reward_data = nullptr;
  const Weak<List> list = _rewards;
  list->RemoveAllItems();
  UpdatePassReward(list->AddItem());

  Array<Ref<entity::ActivityTollgateTopRank>> tops = DB::ActivityTollgateTopRankList.Where(
      [&](const auto& row) { return row->activity_id == active_id && row->difficult == difficult; });
  // The table's own order is not relied on; the ids set the order on screen.
  tops.Sort([](const auto& a, const auto& b) { return a->id < b->id; });
  for (const auto& row : tops) {
    const Weak<SceneObject> item = list->AddItem();
    mygui_ext::SetData(item, row);
    mygui_ext::SetText(item, "title", row->title);
    _rewardlist.push_back(ItemsOf(row->rank_awards, "ActivityTollgateTopRank", row->id));
    // A row can cover several ranks: with the list 2, 3 it belongs to a player ranked 2 or 3.
    bool mine = false;
    if (row->rank) {
      for (const Value& rank : *row->rank)
        mine = mine || ConvertUtils::ToInt(rank.ToString()) == tiaozhan_info->my_rank_id;
    }
    OfferClaim(item, mine);
  }

  Array<Ref<entity::ActivityTollgate>> bands = DB::ActivityTollgateList.Where(
      [&](const auto& row) { return row->activity_id == active_id && row->difficult == difficult; });
  bands.Sort([](const auto& a, const auto& b) { return a->id < b->id; });
  const int rank = tiaozhan_info->my_rank_id;
  const int total = tiaozhan_info->total_player_num;
  // A player in a top rank gets that row's award and no band's. Rank 1 of 50 is a share of 2
  // percent and would otherwise also match a band of 0 to 10.
  const bool top = tops.Any([&](const auto& row) {
    return row->rank &&
           row->rank->Any([&](const Value& listed) { return ConvertUtils::ToInt(listed.ToString()) == rank; });
  });
  for (const auto& row : bands) {
    const Weak<SceneObject> item = list->AddItem();
    mygui_ext::SetData(item, row);
    // A band needs both its bounds. Without them the title reads "-%" and the row is not offered
    // to anyone.
    const bool bounded = row->rank_ratio && row->rank_ratio->size() >= 2;
    const float low = bounded ? ConvertUtils::ToFloat((*row->rank_ratio)[0].ToString()) : 0;
    const float high = bounded ? ConvertUtils::ToFloat((*row->rank_ratio)[1].ToString()) : 0;
    mygui_ext::SetText(item, "title", Format("{0}%", bounded ? (*row->rank_ratio)[1].ToString() : "-"));
    _rewardlist.push_back(ItemsOf(row->rank_awards, "ActivityTollgate", row->id));
    // The share is not truncated here, unlike the title's: 12.5 lies in (10, 20].
    const float share = total > 0 ? static_cast<float>(rank) * 100.0F / static_cast<float>(total) : 0.0F;
    // The lower bound is left out and the upper one included, so a share of exactly 10 falls in
    // the band 0 to 10 and not in 10 to 20. An unranked player has a share of 0, which does not
    // pass a lower bound of 0.
    OfferClaim(item, bounded && !top && low < share && share <= high);
  }
  // The rows exist by now, but their item boxes are filled by this task, row by row, so that a
  // long list does not hold up the window.
  StartTask("_UpdateItems", _UpdateItems());
}

void ActiveTollgateMainPanel::UpdatePassReward(const Weak<SceneObject>& item) {
  // The pass award has no row of its own in the table, so one is made up for the button to carry.
  // Its id 0 is what Claim tells it apart by from the bands, which have the same type.
  mygui_ext::SetData(item, Make<entity::ActivityTollgate>([&](auto& r) {
    r.id = 0;
    r.activity_id = active_id;
    r.difficult = difficult;
  }));
  int stages = 0;
  int passed = 0;
  if (tiaozhan_info->items) {
    for (const Ref<TollgateItem>& stage : *tiaozhan_info->items) {
      ++stages;
      if (stage->status == TollgateItem::STATUS_PASSED) ++passed;
    }
  }
  const Weak<SceneObject> button = mygui_ext::FindChild(item, "btn_get");
  mygui_ext::SetActive(button, false);
  ClearGlow(button);
  std::string title;
  if (passed == stages) {
    title = Lang::GetString("period_act_tollgate_all_ok");
    mygui_ext::SetActive(button, true);
    // The button stays visible after the claim but turns grey with another text; the glow and the
    // scroll target are for an award still waiting.
    if (tiaozhan_info->get_chapter_award != 0) {
      rect_ext::SetGrayAll(button, true, true, false);
      mygui_ext::SetText(button, "Text", Lang::GetString("period_act_tollgate_btn_hasget"));
    } else {
      rect_ext::SetGrayAll(button, false, true, false);
      Glow(button);
      if (!_reward_data) _reward_data = mygui_ext::FindData<entity::ActivityTollgate>(item);
      mygui_ext::SetText(button, "Text", Lang::GetString("period_act_tollgate_btn_get"));
    }
  } else {
    // With 7 of 10 stages passed, the title is given 7 and 10.
    title = Lang::GetString(Format("period_act_tollgate_passreward{0}", difficult), passed, stages);
  }
  // This mark points out the player's own rank row, which the pass award is not.
  mygui_ext::SetActive(item, "location", false);
  mygui_ext::SetText(item, "title", title);
  // The pass award is kept on one of the band rows of the activity and difficulty, so the first
  // row that has any is taken.
  const Ref<entity::ActivityTollgate> row = DB::ActivityTollgateList.Find([&](const auto& each) {
    return each->activity_id == active_id && each->difficult == difficult && each->pass_awards;
  });
  _rewardlist.push_back(ItemsOf(row ? row->pass_awards : nullptr, "ActivityTollgate", row ? row->id : 0));
}

// Marks the player's own row at any time, but offers the button on it just when the ladder has
// started and its end has gone by, since ranks can still move until then.
void ActiveTollgateMainPanel::OfferClaim(const Weak<SceneObject>& item, bool mine) {
  mygui_ext::SetActive(item, "location", mine);
  const Weak<SceneObject> button = mygui_ext::FindChild(item, "btn_get");
  mygui_ext::SetActive(button, false);
  ClearGlow(button);
  const auto& activities = PluginMM::period_activity->model->ActiveList;
  const Ref<PackActive::ActiveList> activity =
      activities ? activities->Find([&](const auto& entry) { return entry->active_id == active_id; }) : nullptr;
  // The test is strict, so the second of end_time itself does not count as ended. An activity
  // absent from the list is treated as still running.
  const bool ended = activity && activity->end_time < TimeUtils::GetServerTimeSec();
  if (!PluginMM::period_activity->IsActiveFuncStart(active_id, ACTiVE_SORT_ID_FOR_CHALLENGE) || !ended || !mine) return;
  // Asked for as a plain Object because the row may carry a top rank or a band. It is set before
  // the claim state is looked at, so the window scrolls to the player's row even after the claim.
  if (!_reward_data) _reward_data = mygui_ext::FindData<Object>(item);
  mygui_ext::SetActive(button, true);
  const bool claimed = tiaozhan_info->get_rank_award == 1;
  rect_ext::SetGrayAll(button, claimed, true, false);
  if (!claimed) Glow(button);
  mygui_ext::SetText(button, "Text",
                     Lang::GetString(claimed ? "period_act_tollgate_btn_hasget" : "period_act_tollgate_btn_get"));
}

// Fills one row at a time and yields between rows, then scrolls and sets the difficulty dots once
// all are done.
Routine ActiveTollgateMainPanel::_UpdateItems() {
  const Weak<List> list = _rewards;
  // Both lengths are read again after each yield, so the loop ends properly if the list or the
  // awards have become shorter meanwhile.
  for (int i = 0; i < list->ItemCount() && i < _rewardlist.size(); ++i) {
    Array<Ref<entity::EquipItem>>& rewards = _rewardlist[i];
    // Sorts the stored entry in place, the heaviest rank_weight first.
    rewards.Sort([](const auto& a, const auto& b) { return RankWeight(a) > RankWeight(b); });
    const Weak<SceneObject> item = list->GetItem(i);
    const Weak<List> group = mygui_ext::FindChild<List>(item, "item_group");
    if (group && group->sceneObject()->IsActiveSelf()) {
      group->UpdateItems(rewards, [](Weak<SceneObject> cell, Ref<entity::EquipItem> reward) {
        const auto box = New<ItemBoxInfo>();
        // An item that the tables lack is logged by the look-up and drawn as an empty box; the others are drawn.
        box->baseinfo = DB::EquipBaseDic[reward->equip_id];
        box->num = reward->stack_num;
        mygui_ext::SetData(cell, reward);
        ItemUtils::UpdateItemBoxBase(cell, box);
      });
    }
    co_yield 0;
  }
  co_yield 0;
  const Weak<ScrollRect> scroll = FindChild<ScrollRect>("reward_info/scroll_rect_info");
  // With nothing for the player to claim or find, the list goes to its top.
  const Weak<SceneObject> target = _reward_data ? list->FindItemByData(Value(_reward_data)) : list->GetFirstItem();
  if (scroll && target) scroll->MoveToTarget(target, true, true);
  // Covers all three difficulties, not just the one on view, so the player sees where else an
  // award waits. OnRefresh has cleared these flags before.
  for (int level = 1; level <= 3; ++level) {
    if (TabsLadder().CheckTongguanRewardRedflag(active_id, level) || TabsLadder().CheckRankReddot(active_id, level)) {
      UILogic::AddFlag(Format("ActiveTollgateMainPanel/tap_group/level{0}", level), -10, -10);
    }
  }
}

// Works out from the button's row which of the two awards is meant. The reply reaches
// HandleRecvGetReward, which asks for the list anew.
void ActiveTollgateMainPanel::Claim() {
  if (const auto pass = SenderData<entity::ActivityTollgate>()) {
    // The made-up pass row is dealt with here and returns even when already claimed, so that it
    // cannot fall through to the rank award. A band row, of the same type, goes on below.
    if (pass->id == 0) {
      if (tiaozhan_info->get_chapter_award == 0)
        _model->SendC2B_ACTIVITY_TOLLGATE_GET_AWARD(active_id, difficult, AWARD_SORT_PASS);
      return;
    }
  } else if (!SenderData<entity::ActivityTollgateTopRank>()) {
    return;
  }
  // Top ranks and bands end here alike: the request names the activity, the difficulty and the
  // sort, not the row. An award already taken sends nothing.
  if (tiaozhan_info->get_rank_award == 0)
    _model->SendC2B_ACTIVITY_TOLLGATE_GET_AWARD(active_id, difficult, AWARD_SORT_RANK);
}

}  // namespace dravik
