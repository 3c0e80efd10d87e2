/*
 * Holds the player's line-ups, turns them from wire records into editable objects and back, and
 * marks where the bag has a better piece. Lists, extensions and pushes pass through
 * updateZhenrongInfo, then the flag pass, and then raise the events, so listeners read finished
 * data. Sending a request does not change the stored line-ups; replies and pushes do. The
 * exception is GetDefaultZhenrong, which stores a new line-up itself before announcing it to the
 * server.
 */
#include "features/lineup/zhenrong_model.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/other/other_player_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "util/collections/hashtable_utils.h"

namespace dravik {

using PackZhenRong::C2M_REMOVE_ZHENRONG_EQUIP;
using PackZhenRong::C2M_ZHENRONG_ADD;
using PackZhenRong::C2M_ZHENRONG_CHANGE;
using PackZhenRong::C2M_ZHENRONG_KUOCHONG;
using PackZhenRong::C2M_ZHENRONG_LIST;
using PackZhenRong::C2M_ZHENRONG_RENAME;
using PackZhenRong::C2M_ZHENRONG_SET_ATTACK;
using PackZhenRong::C2M_ZHENRONG_SET_DEFENSE;
using PackZhenRong::M2C_REMOVE_ZHENRONG_EQUIP;
using PackZhenRong::M2C_ZHENRONG_CHANGE;
using PackZhenRong::M2C_ZHENRONG_KUOCHONG;
using PackZhenRong::M2C_ZHENRONG_LIST;
using PackZhenRong::M2C_ZHENRONG_RENAME;
using PackZhenRong::M2C_ZHENRONG_SET_ATTACK;
using PackZhenRong::M2C_ZHENRONG_SET_DEFENSE;
using PackZhenRong::M2C_ZHENRONG_UPDATE;
using Wire = PackZhenRong::ZhenRongDetail;

namespace {

void ShowTip(std::string_view key) { BaseMM::notice->ShowTip(Lang::GetString(key)); }

// The copied position still refers to the source's slots, so they are dropped and replaced by new
// ones; without the clear each slot would be there twice. The hero and the pieces themselves stay
// shared, only the assignment becomes separate.
Ref<ZhenRongHeroInfo> CopyPosition(const Ref<ZhenRongHeroInfo>& source) {
  const auto position = New<ZhenRongHeroInfo>(*source);
  position->equips.clear();
  for (const auto& slot : source->equips) position->equips.push_back(New<ZhenrongEquipInfo>(*slot));
  return position;
}

}  // namespace

// No opcode is given: each handler's parameter type tells which message it takes.
void ZhenrongModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &ZhenrongModel::SendRecv);
  AddCallback(this, &ZhenrongModel::RecvChangeName);
  AddCallback(this, &ZhenrongModel::RecvChange);
  AddCallback(this, &ZhenrongModel::RecvExtend);
  AddCallback(this, &ZhenrongModel::RecvWanfaZhenrongUpdate);
  AddCallback(this, &ZhenrongModel::RecvSetDefence);
  AddCallback(this, &ZhenrongModel::RecvSetAttack);
  AddCallback(this, &ZhenrongModel::RecvUnbindEquip);
  // Any bag change can bring or remove a better piece, so the flags of all stored line-ups are
  // worked out again.
  PluginMM::package->model->OnRecvPackageUpdate.AddLisenter(this, &ZhenrongModel::updateRedflag);
}

void ZhenrongModel::OnRestart() { zhenrongData->clearZhenrong(); }

void ZhenrongModel::SendReq() { Network::SendProbuf<C2M_ZHENRONG_LIST>(); }

void ZhenrongModel::SendChangeName(int32_t id, std::string_view name) {
  Network::SendProbuf(Make<C2M_ZHENRONG_RENAME>([&](auto& r) {
    r.id = id;
    r.nick = std::string(name);
  }));
}

void ZhenrongModel::SendExtend() { Network::SendProbuf<C2M_ZHENRONG_KUOCHONG>(); }

// A line-up with an empty position is not sent; the player gets a tip instead.
void ZhenrongModel::SendChange(const Ref<ZhenRongDetail>& info) {
  if (!IsValid(info)) return ShowTip("zhenrong_tip14");
  Network::SendProbuf(Make<C2M_ZHENRONG_CHANGE>([&](auto& r) { r.data = GetZhenrongSendData(info); }));
}

// Without info the message names only the line-up and the mode, and the content field stays
// absent.
void ZhenrongModel::SendSetDefence(int32_t zhenrongid, int32_t wanfaid, const Ref<ZhenRongDetail>& info) {
  Network::SendProbuf(Make<C2M_ZHENRONG_SET_DEFENSE>([&](auto& r) {
    r.wanfa_id = wanfaid;
    r.id = zhenrongid;
    if (info) r.data = GetZhenrongSendData(info);
  }));
}

void ZhenrongModel::SendSetAttack(int32_t zhenrongid, int32_t wanfaid) {
  Network::SendProbuf(Make<C2M_ZHENRONG_SET_ATTACK>([&](auto& r) {
    r.wanfa_id = wanfaid;
    r.id = zhenrongid;
  }));
}

// Has no check for empty positions; GetDefaultZhenrong depends on that when it sends a line-up
// without heroes.
void ZhenrongModel::SendAddZhenrong(const Ref<ZhenRongDetail>& info) {
  Network::SendProbuf(Make<C2M_ZHENRONG_ADD>([&](auto& r) { r.data = GetZhenrongSendData(info); }));
}

// The reply carries no ids, so the list is kept here for RecvUnbindEquip to pass on. Only the
// latest request's list is held.
void ZhenrongModel::SendUnbindEquip(const Array<int32_t>& equiplist) {
  unbindequips = equiplist;
  Network::SendProbuf(Make<C2M_REMOVE_ZHENRONG_EQUIP>([&](auto& r) { r.ch_equip_ids = equiplist; }));
}

// Replaces everything: the old line-ups go first, then the maps and the new line-ups come in.
// Sorting and flags are done before the events, because listeners may read both at once.
void ZhenrongModel::SendRecv(const Ref<M2C_ZHENRONG_LIST>& list) {
  zhenrongData->clearZhenrong();
  zhenrongData->Defense_zhenrong = list->defense_zhenrong;
  zhenrongData->Attack_zhenrong = list->attack_zhenrong;
  const std::string own = PluginMM::character->model->OwnKey();
  for (const auto& record : list->data)
    zhenrongData->addOneZhenrong(updateZhenrongInfo(record, New<ZhenRongDetail>(), own));
  zhenrongData->sortZhenrongList();
  updateRedflag();
  OnZhenrongUpdate.Invoke();
  OnWanfaZhenrongUpdate.Invoke();
}

// The saved content, and the maps, come with a later update or list.
void ZhenrongModel::RecvChange(const Ref<M2C_ZHENRONG_CHANGE>& /*reply*/) {}
void ZhenrongModel::RecvSetDefence(const Ref<M2C_ZHENRONG_SET_DEFENSE>& /*reply*/) { ShowTip("zhenrong_tip15"); }
void ZhenrongModel::RecvSetAttack(const Ref<M2C_ZHENRONG_SET_ATTACK>& /*reply*/) {}

void ZhenrongModel::RecvUnbindEquip(const Ref<M2C_REMOVE_ZHENRONG_EQUIP>& /*reply*/) {
  ShowTip("zhenrong_tip23");
  // Passes an empty list if no request was made from here.
  OnEquipUnbind.Invoke(unbindequips.value_or(Array<int32_t>()));
}

// The new name takes effect only with this reply. An id that is not stored is ignored, without
// event or tip.
void ZhenrongModel::RecvChangeName(const Ref<M2C_ZHENRONG_RENAME>& reply) {
  const Ref<ZhenRongDetail> lineup = zhenrongData->GetZhenrong(reply->id);
  if (!lineup) return;
  lineup->set_nick(reply->nick);
  OnZhenrongUpdate.Invoke();
  ShowTip("common_set_ok");
}

void ZhenrongModel::RecvExtend(const Ref<M2C_ZHENRONG_KUOCHONG>& reply) {
  // Only the added line-ups need their flags worked out; the bag and the others have not changed.
  for (const auto& record : reply->data) updateEquipRedFlag(AddZhenrong(record));
  OnZhenrongUpdate.Invoke();
  ShowTip("zhenrong_tip17");
}

// What the push leaves out stays as it was: an absent map is not an empty one, and without line-up
// data the method ends before OnZhenrongUpdate.
void ZhenrongModel::RecvWanfaZhenrongUpdate(const Ref<M2C_ZHENRONG_UPDATE>& push) {
  if (push->defense_zhenrong) zhenrongData->Defense_zhenrong = push->defense_zhenrong;
  if (push->attack_zhenrong) zhenrongData->Attack_zhenrong = push->attack_zhenrong;
  if (push->defense_zhenrong || push->attack_zhenrong) OnWanfaZhenrongUpdate.Invoke();
  if (!push->data) return;
  const std::string own = PluginMM::character->model->OwnKey();
  for (const auto& record : push->data) {
    const Ref<ZhenRongDetail> lineup = zhenrongData->GetZhenrong(record->id);
    // A line-up that the player lacks is skipped, so that the later ones and the event are not lost with it.
    if (!lineup) {
      Log::LogError("zhenrong update of an unknown line-up {0}", *record->id);
      continue;
    }
    // The stored object is updated in place, so references to the line-up stay good, but its
    // positions and slots are new objects afterwards.
    updateEquipRedFlag(updateZhenrongInfo(record, lineup, own));
  }
  OnZhenrongUpdate.Invoke();
}

// Single fields are merged, an absent one keeping its old value, while positions and scrolls are
// built anew from the record. unique_key says whose heroes and pieces the instance ids belong to.
// Returns oldinfo itself.
Ref<ZhenRongDetail> ZhenrongModel::updateZhenrongInfo(const Ref<Wire>& info, const Ref<ZhenRongDetail>& oldinfo,
                                                      const std::string& unique_key) {
  if (info->id.has_value()) oldinfo->id = info->id;
  if (info->sort_id.has_value()) oldinfo->sort_id = info->sort_id;
  if (info->nick.has_value()) oldinfo->set_nick(*info->nick);
  if (info->skill_id.has_value()) oldinfo->skill_id = *info->skill_id;
  if (info->other_param.has_value()) oldinfo->other_param = *info->other_param;
  if (info->color.has_value()) oldinfo->color = *info->color;
  oldinfo->role_unikey = unique_key;

  const Ref<OtherPlayerModel>& players = PluginMM::other->model;
  oldinfo->heroList = Array<Ref<ZhenRongHeroInfo>>();
  // The full number of positions is created whatever the record holds, so other code can rely on
  // the length. If the record has 3 entries, the positions from index 3 on have no hero and an
  // empty slot.
  for (int i = 0; i < max_heronum; ++i) {
    const auto& position = oldinfo->heroList->emplace_back(New<ZhenRongHeroInfo>());
    position->hero_index = i;
    position->team_index = oldinfo->teamindex;
    const auto& slot = position->equips.emplace_back(New<ZhenrongEquipInfo>());
    slot->hero_index = i;
    if (i >= info->hero_info.size()) continue;
    const auto& wire = info->hero_info[i];
    if (wire->ch_hero_id != 0) position->ch_hero = players->GetHeroinfo(wire->ch_hero_id, wire->hero_id, unique_key);
    // Each position has one slot here, so only the first wire entry is read; id 0 means empty.
    if (!wire->equips.empty() && wire->equips[0]->id != 0) {
      slot->ch_equip = players->GetEquipInfo(wire->equips[0]->id, wire->equips[0]->equip_id, unique_key);
    }
  }
  oldinfo->items = Array<Ref<ZhenrongJuanzhouInfo>>();
  for (int i = 0; i < max_juanzhounum; ++i) {
    const auto& slot = oldinfo->items->emplace_back(New<ZhenrongJuanzhouInfo>());
    slot->juan_zhou_index = i;
    if (i >= info->juanzhou_equips.size()) continue;
    const auto& wire = info->juanzhou_equips[i];
    if (wire->equip_id < 1 || wire->equip_num < 1) continue;
    slot->base_info = DB::EquipBaseDic[wire->equip_id];
    // The limit comes from the equipment table and the number on the wire is not kept. If the
    // table has no such row, the slot stays empty.
    if (slot->base_info) slot->max_num = HashtableUtils::GetInt(slot->base_info->function_value2, "take_max_num");
  }
  // Comes last, when heroes, pieces and scrolls are all in place.
  ZhenrongUtils::UpdateZhenrongFight(oldinfo);
  return oldinfo;
}

// The reverse of updateZhenrongInfo. That method reads positions and scrolls by index, so empty
// ones are written as entries of zeros instead of being left out; dropping one would shift all
// that follow.
Ref<Wire> ZhenrongModel::GetZhenrongSendData(const Ref<ZhenRongDetail>& info) const {
  const auto wire = New<Wire>();
  wire->id = info->id;
  wire->sort_id = info->sort_id;
  wire->other_param = info->other_param;  // Never null here, so always sent, empty too.
  wire->fight_capacity = info->fight_capacity;
  wire->leader_hero_id = info->leader_chhero_id;
  auto& positions = wire->hero_info.Ensure();
  for (const auto& position : info->heroList) {
    const auto& entry = positions.emplace_back(New<PackZhenRong::ZhenRongHeroInfo>());
    const Ref<HeroInfo>& hero = position->ch_hero;
    // The hero's own record holds its configuration id, also when the tables lack the hero's row.
    entry->hero_id = hero && hero->ch_info ? hero->ch_info->hero_id : 0;
    entry->ch_hero_id = hero ? hero->ch_heroid() : 0;
    auto& equips = entry->equips.Ensure();
    for (const auto& slot : position->equips) {
      const auto& piece = equips.emplace_back(New<PackChEquip::ChEquip>());
      piece->id = slot->ch_equip ? slot->ch_equip->id : 0;
      piece->equip_id = slot->ch_equip ? slot->ch_equip->equip_id : 0;
    }
  }
  auto& scrolls = wire->juanzhou_equips.Ensure();
  for (const auto& slot : info->items) {
    const auto& entry = scrolls.emplace_back(New<PackZhenRong::ZhenRongEquip>());
    entry->equip_id = slot->base_info ? slot->base_info->id : 0;
    // Counted from the bag at the time of sending: with 12 owned and a limit of 5 it sends 5, with
    // 2 owned it sends 2. The limit also keeps the 64-bit count small enough for the cast.
    entry->equip_num = slot->base_info
                           ? static_cast<int32_t>(std::min<int64_t>(
                                 PluginMM::package->model->GetEquipNumberByID(slot->base_info->id), slot->max_num))
                           : 0;
  }
  return wire;
}

Ref<ZhenRongDetail> ZhenrongModel::AddZhenrong(const Ref<Wire>& data) {
  const Ref<ZhenRongDetail> lineup =
      updateZhenrongInfo(data, New<ZhenRongDetail>(), PluginMM::character->model->OwnKey());
  zhenrongData->addOneZhenrong(lineup);
  // Order matters to others: GetDefaultZhenrong takes the first line-up as its pattern, and
  // GetHeroInZhenRongPos counts by place in the list.
  zhenrongData->sortZhenrongList();
  return lineup;
}

// The plain copy would share its lists' objects with the source, so positions, equipment slots and
// scroll slots are all made new. Changes to them in the copy then leave the source alone, while
// heroes and pieces are still the same objects.
Ref<ZhenRongDetail> ZhenrongModel::GetZherongCopy(const Ref<ZhenRongDetail>& info) const {
  const auto copy = New<ZhenRongDetail>(*info);
  copy->set_nick(info->nick());
  copy->heroList = Array<Ref<ZhenRongHeroInfo>>();
  for (const auto& position : info->heroList) copy->heroList->push_back(CopyPosition(position));
  copy->items = Array<Ref<ZhenrongJuanzhouInfo>>();
  for (const auto& slot : info->items) copy->items->push_back(New<ZhenrongJuanzhouInfo>(*slot));
  return copy;
}

Array<Ref<ZhenRongDetail>> ZhenrongModel::GetZhenrongListCopy() const {
  Array<Ref<ZhenRongDetail>> copies;
  for (const auto& lineup : zhenrongData->zhenrongList) copies.push_back(GetZherongCopy(lineup));
  return copies;
}

// Returns the stored line-up, not a copy, so a caller that wants to edit without effect on the
// store must copy it. The result is null only while no line-up is stored. A mode without a line-up
// id gets the first one.
Ref<ZhenRongDetail> ZhenrongModel::GetDefaultZhenrong(int32_t wanfaid, bool emptyhero) {
  if (zhenrongData->isEmpty()) return nullptr;
  const int32_t id = ZhenrongUtils::GetZhenrongid(wanfaid);
  if (id < 1) return zhenrongData->zhenrongList[0];
  if (const Ref<ZhenRongDetail> existing = zhenrongData->GetZhenrong(id)) return existing;
  // The mode's line-up does not exist yet, so it starts as a copy of the first with the new id and
  // mode. The parameter text and the leader are reset instead of being carried over.
  const Ref<ZhenRongDetail> lineup = GetZherongCopy(zhenrongData->zhenrongList[0]);
  lineup->id = id;
  lineup->sort_id = wanfaid;
  lineup->other_param = "";
  lineup->leader_chhero_id = 0;
  if (emptyhero) {
    for (const auto& position : lineup->heroList) position->clearHero();
    for (const auto& slot : lineup->items) slot->clear();
  }
  // Stored at once, since the add request has no reply; a second call for the same mode then finds
  // it and sends nothing.
  zhenrongData->addOneZhenrong(lineup);
  SendAddZhenrong(lineup);
  return lineup;
}

// True only if no position lacks a hero; HaveHero is the weaker test that one position is filled.
bool ZhenrongModel::IsValid(const Ref<ZhenRongDetail>& info) {
  for (const auto& position : info->heroList) {
    if (!position->ch_hero) return false;
  }
  return true;
}

bool ZhenrongModel::HaveHero(const Ref<ZhenRongDetail>& info) {
  for (const auto& position : info->heroList) {
    if (position->ch_hero) return true;
  }
  return false;
}

// Gives a single number for line-up and place, counting from 1, with 0 for a hero in no normal
// line-up. The hero at index 3 of the line-up at index 2 gives 5 * 2 + 3 + 1 = 14. Skipped
// line-ups still count in k, and the first match wins.
int32_t ZhenrongModel::GetHeroInZhenRongPos(int32_t chheroid) const {
  const auto& lineups = zhenrongData->zhenrongList;
  for (int k = 0; k < lineups.size(); ++k) {
    if (!ZhenrongUtils::IsNormalZhenrong(lineups[k]->id)) continue;
    const auto& positions = lineups[k]->heroList;
    for (int p = 0; p < positions.size(); ++p) {
      if (positions[p]->ch_hero && positions[p]->ch_hero->ch_heroid() == chheroid) return 5 * k + p + 1;
    }
  }
  return 0;
}

// Asks only whether something fits, not whether it is good; it serves empty slots, where any
// fitting piece is an improvement.
bool ZhenrongModel::HaveEquipOk(const Array<Ref<PackChItemPackage::ItemPackage>>& freeequiplist, int32_t equipindex,
                                const Ref<ZhenRongHeroInfo>& heroinfo, int32_t Wanfaid,
                                const Ref<Object>& Params) const {
  for (const auto& stack : freeequiplist) {
    if (ZhenrongUtils::IsEquipOk(stack->equipbase(), equipindex, heroinfo, Wanfaid, Params)) return true;
  }
  return false;
}

void ZhenrongModel::updateRedflag() {
  for (const auto& lineup : zhenrongData->zhenrongList) updateEquipRedFlag(lineup);
}

// Candidates are the bag's pieces that this line-up does not use itself; use in another line-up
// does not rule a piece out. Empty slots are passed over, as their flag comes from HaveEquipOk
// when the panel is drawn.
void ZhenrongModel::updateEquipRedFlag(const Ref<ZhenRongDetail>& curteaminfo) {
  Array<Ref<PackChItemPackage::ItemPackage>> candidates;
  for (const auto& stack : PluginMM::package->model->Equiplist) {
    if (!ZhenrongUtils::isEquipUsed(curteaminfo, stack->ch_equipinfo())) candidates.push_back(stack);
  }
  for (const auto& position : curteaminfo->heroList) {
    for (const auto& slot : position->equips) {
      if (slot->ch_equip) {
        slot->zhenrong_better_redflag = haveBetterEquip(candidates, slot, position, curteaminfo->sort_id, nullptr);
      }
    }
  }
}

// The slot must hold a piece, since it is read without a check; the caller tests this.
bool ZhenrongModel::haveBetterEquip(const Array<Ref<PackChItemPackage::ItemPackage>>& itemlist,
                                    const Ref<ZhenrongEquipInfo>& curequip, const Ref<ZhenRongHeroInfo>& heroinfo,
                                    int32_t Wanfaid, const Ref<Object>& Params) const {
  const Ref<entity::ChEquip>& worn = curequip->ch_equip;
  const Ref<entity::EquipBase> worn_base = DB::EquipBaseDic[worn->equip_id];
  // A worn piece without a table row counts as quality 0.
  const int32_t worn_quality = worn_base ? worn_base->quality : 0;
  for (const auto& stack : itemlist) {
    const Ref<entity::EquipBase> base = stack->equipbase();
    if (!ZhenrongUtils::IsEquipOk(base, curequip->equip_index, heroinfo, Wanfaid, Params)) continue;
    const Ref<entity::ChEquip> piece = stack->ch_equipinfo();
    // Both values must be strictly higher. Against a worn piece of quality 3 and power 1000,
    // quality 4 with power 1200 counts, but quality 3 with 1500 or quality 4 with 1000 does not.
    if (piece && piece->fight_capacity > worn->fight_capacity && base->quality > worn_quality) return true;
  }
  return false;
}

// Finds the slot by its position and slot index, not by object, so a slot clicked in a copy also
// clears its counterpart in the stored line-up. The flag can come back with the next bag update,
// which works it out afresh.
void ZhenrongModel::ClearEquipBetterFlag(const Ref<ZhenRongDetail>& curteaminfo,
                                         const Ref<ZhenrongEquipInfo>& clickEquip) {
  if (!clickEquip) return;
  for (const auto& position : curteaminfo->heroList) {
    if (position->hero_index != clickEquip->hero_index) continue;
    for (const auto& slot : position->equips) {
      if (slot->equip_index == clickEquip->equip_index && slot->ch_equip) slot->zhenrong_better_redflag = false;
    }
  }
}

}  // namespace dravik
