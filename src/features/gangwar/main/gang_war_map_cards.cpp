// The map's cards: the background of the buff, the rows of each side, one card per stronghold, and its revival clock.

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/gang.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/gang_defs.h"
#include "data/entity/gang.h"
#include "data/entity/hero.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_map_logic.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/text.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGangWar;

namespace {

constexpr int32_t kRowCards = 5;
constexpr int32_t kHeroSlots = 5;
constexpr int32_t kFullHp = 10000;
constexpr int32_t kCardPkFree = 1;
constexpr int32_t kPkAttacked = 2;
constexpr int32_t kPkDead = 3;
constexpr int32_t kFcStyle = 302;
/// The fallen card's power, in plain grey.
constexpr Color kFallenFc{0.6603F, 0.6510F, 0.6198F, 1};
/// After a revival's moment, before the strongholds are asked again.
constexpr int32_t kAskAfterReviveMs = 1000;

/// The sprites of a card by whose it is.
struct CardLook {
  std::string_view body, head, slot;
};
constexpr CardLook kMine{"gang_pvp/card_me", "gang_pvp/head_border_me", "gang_pvp/bg_team_me"};
constexpr CardLook kOwnSide{"gang_pvp/card_player", "gang_pvp/head_border_player", "gang_pvp/bg_team_player"};
constexpr CardLook kEnemySide{"gang_pvp/card_enemy", "gang_pvp/head_border_enemy", "gang_pvp/bg_team_enemy"};

/// A card is the player's own by the player's own key alone: a stronghold without a key is held by another member (the
/// line-ups' rule, that an empty key is the player's own, is not the map's).
bool IsOwnStronghold(const OccupyInfo& data) {
  return !data.occupy_uk->empty() && *data.occupy_uk == PluginMM::character->model->OwnKey();
}

/// Every card of a group: its rows' items.
template <class Visit>
void ForEachCard(const Weak<SceneObject>& group, Visit visit) {
  const Weak<List> rows = group->GetComponent<List>();
  for (int r = 0; r < rows->ItemCount(); ++r) {
    const Weak<List> cards = rows->GetItem(r)->GetComponent<List>();
    for (int c = 0; c < cards->ItemCount(); ++c) visit(cards->GetItem(c));
  }
}

}  // namespace

const GangWarMapLogic::OccupyList& GangWarMapLogic::ChangeListOrder(const OccupyList& datalist) {
  if (!datalist) return datalist;
  Array<Ref<OccupyInfo>>& list = *datalist;
  list.Sort([](const Ref<OccupyInfo>& a, const Ref<OccupyInfo>& b) { return a->gang_job > b->gang_job; });
  const bool has_head = list.Any([](const Ref<OccupyInfo>& o) {
    return o->gang_job == GangDefs::JOB_MASTER || o->gang_job == GangDefs::JOB_DEPUTY_MASTER;
  });
  if (!has_head) return datalist;
  if (list.size() == 3) std::swap(list[0], list[1]);
  if (list.size() > 3) std::swap(list[0], list[2]);
  return datalist;
}

void GangWarMapLogic::UpdateUI() {
  if (!_model->gang_info || !_warmodel->enter_info || !_warmodel->occupy_info) return;
  UpdateBackground(_warmodel->enter_info->buff_id);
  const B2C_GANG_WAR_OCCUPY_INFO& occupy = *_warmodel->occupy_info;
  UpdateSide(FindChild("player_info"), occupy.own_occupy, own_cnt, true);
  if (!occupy.enemy_occupy.empty()) UpdateSide(FindChild("enemy_info"), occupy.enemy_occupy, enemy_cnt, false);
}

void GangWarMapLogic::UpdateBackground(int32_t buff) {
  if (buff == buff_id) return;
  buff_id = buff;
  const Ref<entity::GangWarBuff> row = DB::GangWarBuffList.Find([&](const auto& b) { return b->id == buff; });
  // A buff without its row, or a background not of four quarters, leaves the background as it is.
  if (!row) {
    if (buff >= 1) Log::LogError("Key not exist, key:{0}, type:GangWarBuff", buff);
    return;
  }
  const Array<std::string> parts = Split(row->bg_res_id, ',');
  if (parts.size() != 4) {
    Log::LogError("gang war buff {0}: the background {1} is not of four parts", buff, row->bg_res_id);
    return;
  }
  const Weak<SceneObject> map = FindChild("map_scale/map");
  for (int i = 0; i < 4; ++i) mygui_ext::SetRawImage(map, Format("map{0}", i + 1), parts[i]);
}

void GangWarMapLogic::UpdateSide(const Weak<SceneObject>& group, const OccupyList& list, int32_t& count, bool own) {
  const auto draw = [this, own](Weak<SceneObject> card, Ref<OccupyInfo> data) {
    own ? UpdateSelfGang(card, data) : UpdateEnemyGang(card, data);
  };
  const int32_t n = list.size();
  if (n == count) {
    ForEachCard(group, [&](const Weak<SceneObject>& card) {
      const Ref<OccupyInfo> shown = mygui_ext::GetData(card).As<OccupyInfo>();
      if (!shown) return;
      const Ref<OccupyInfo> fresh =
          list->Find([&](const Ref<OccupyInfo>& o) { return o->id == shown->id && o->gang_id == shown->gang_id; });
      if (fresh) draw(card, fresh);
    });
    return;
  }
  ChangeListOrder(list);
  for (int i = 0; i < n; ++i) list[i]->order_id = i + 1;
  // The enemy's rows come from the end, so that its first five stand nearest the middle of the map.
  Array<Array<Ref<OccupyInfo>>> rows;
  for (int start = 0; start < n; start += kRowCards) {
    Array<Ref<OccupyInfo>>& cards = rows.emplace_back();
    for (int i = start; i < std::min(start + kRowCards, n); ++i) cards.push_back(list[i]);
  }
  if (!own) rows.Reverse();
  group->GetComponent<List>()->UpdateItems(rows,
                                           {this, [this, draw](Weak<SceneObject> row, Array<Ref<OccupyInfo>> cards) {
    row->GetComponent<List>()->UpdateItems(cards, {this, draw});
  }});
  count = n;
}

void GangWarMapLogic::UpdateSelfGang(const Weak<SceneObject>& card, const Ref<OccupyInfo>& data) {
  UpdateCard(card, data, true);
}

void GangWarMapLogic::UpdateEnemyGang(const Weak<SceneObject>& card, const Ref<OccupyInfo>& data) {
  UpdateCard(card, data, false);
}

void GangWarMapLogic::UpdateCard(const Weak<SceneObject>& card, const Ref<OccupyInfo>& data, bool own) {
  mygui_ext::SetData(card, data);
  const CardLook& look = !own ? kEnemySide : IsOwnStronghold(*data) ? kMine : kOwnSide;
  const Weak<SceneObject> body = mygui_ext::FindChild(card, "state_normal");
  mygui_ext::SetText(own ? body : card, "name", data->occupy_name);
  mygui_ext::SetRawImage(body, "head/img", AtlasNameUtils::GetRoleHeadPic(data->occupy_head_id));
  mygui_ext::SetSprite(body, look.body);
  mygui_ext::SetSprite(body, "head", look.head);

  if (data->hero_hps.size() == kHeroSlots) {
    List& slots = *mygui_ext::FindChild<List>(body, "hero_info");
    // A card's slots get their pictures when they are made, with the card; a redraw sets only their health.
    const bool made = slots.ItemCount() < kHeroSlots;
    DrawRowsInPlace(slots, data->hero_hps, Unowned([look, made](Weak<SceneObject> slot, Ref<heroHpPer> hero) {
      if (made) {
        mygui_ext::SetSprite(slot, "head", look.slot);
        if (const Ref<entity::HeroBase> base = DB::HeroBaseMap[hero->hero_id]) {
          mygui_ext::SetSprite(slot, "bg", AtlasNameUtils::GetHeroColorBg_Big(base->color_sort_id));
          mygui_ext::SetRawImage(slot, "img", AtlasNameUtils::GetHeroHeadPic(base->res_id));
        }
      }
      const bool down = hero->hp_per == 0;
      mygui_ext::FindChild<ClipSlider>(slot, "progress_bar")
          ->SetValue(static_cast<float>(hero->hp_per) / static_cast<float>(kFullHp));
      mygui_ext::SetActive(slot, "black_mask", down);
      rect_ext::SetGrayAll(mygui_ext::FindChild(slot, "head"), down, true, false);
      rect_ext::SetGrayAll(mygui_ext::FindChild(slot, "blood"), down, true, false);
    }));
  }

  mygui_ext::SetSprite(card, "dot", data->online != 0 ? "gang_pvp/pic_green_dot" : "gang_pvp/red_dot");
  mygui_ext::SetActive(card, "guide_zhanli", true);
  // The number is the label itself, so its own colour is set, on each draw.
  const Weak<Text> fc = mygui_ext::FindChild<Text>(card, "guide_zhanli/number");
  if (data->type == kPkDead) {
    mygui_ext::SetText(fc, data->fc);
    fc->set_color(kFallenFc);
  } else {
    mygui_ext::SetTextAndStyle(fc, data->fc, kFcStyle);
  }

  const Weak<SceneObject> dead = mygui_ext::FindChild(card, "state_dead");
  if (data->type == kPkDead) {
    mygui_ext::SetActive(card, "state_fighting", false);
    mygui_ext::SetActive(dead, true);
    mygui_ext::SetText(dead, "name_info/name", data->killer_name.value_or(""));
    const Weak<SceneObject> clock = mygui_ext::FindChild(dead, own ? "time_info/time" : "time");
    Countdown(clock, data->cd, &Countdown::WriteClockWithinHour).Update();
    const std::string task = Format("_UpdateTime_{0}_{1}", data->gang_id, data->id);
    if (IsTaskRuning(task)) StopTask(task);
    StartTask(task, _UpdateTime(clock, data->cd));
  } else if (data->type == kPkAttacked) {
    mygui_ext::SetActive(card, "state_fighting", true);
    mygui_ext::SetText(card, "state_fighting/name", data->attack_name.value_or(""));
    mygui_ext::SetActive(dead, false);
  } else if (data->type == kCardPkFree) {
    mygui_ext::SetActive(card, "state_fighting", false);
    mygui_ext::SetActive(dead, false);
  }
  rect_ext::SetGrayAll(mygui_ext::FindChild(body, "head/img"), data->type == kPkDead, true, false);

  const bool locked = data->type == kCardPkFree && data->pre_attack_status.value_or(0) == 1;
  mygui_ext::SetActive(card, "state_checking", locked);
  if (locked) mygui_ext::SetText(card, "state_checking/name", data->pre_attack_name.value_or(""));
}

Routine GangWarMapLogic::_UpdateTime(Weak<SceneObject> go, int32_t end_time) {
  Countdown clock(go, end_time, &Countdown::WriteClockWithinHour);
  // On without the card's label, which the map's redraw may take, to the ask at the revival.
  while (end_time >= TimeUtils::GetServerTimeSec()) {
    clock.Update();
    co_yield 0;
  }
  mygui_ext::SetText(go, "");
  co_yield kAskAfterReviveMs;
  _warmodel->SendC2B_GANG_WAR_OCCUPY_INFO();
}

}  // namespace dravik
