/*
 * Keeps one shared record per equipment instance in EquipDic and exchanges it with the server.
 * GetEquip hands out the cached record, or caches a bare one and asks for the details; the replies
 * pass through updateEquipInfo, which fills that same record and so reaches whoever holds it.
 * OnEquipUpdate is invoked after the cache is written, so a listener that redraws reads the new
 * values. The Send methods change nothing locally: results come back through the Recv handlers
 * that OnAppInit registers.
 */
#include "features/equip/equip_model.h"

#include "core/module/base_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_messages.h"
#include "features/equip/equip_upgrade_panel.h"
#include "features/equip/equip_utils.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackChEquip;

void EquipModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &EquipModel::RecvEquipListInfo);
  OpcodeMap::AddCallback(this, &EquipModel::RecvUpdateInfo);
  OpcodeMap::AddCallback(this, &EquipModel::RecvUse);
  OpcodeMap::AddCallback(this, &EquipModel::RecvMix);
  OpcodeMap::AddCallback(this, &EquipModel::RecvGetPrice);
  OpcodeMap::AddCallback(this, &EquipModel::RecvM2C_CH_EQUIP_EXCHANGE);
  OpcodeMap::AddCallback(this, &EquipModel::RecvM2C_CH_EQUIP_HERO_OPEN);
  OpcodeMap::AddCallback(this, &EquipModel::RecvEquipUpLevel);
}

// The prices stay: the next price list overwrites them. The pieces go on every restart, a reconnection too, where the
// bag keeps its entries: the login's data brings every piece again, and a bag entry asks for a piece it lacks.
void EquipModel::OnRestart() { EquipDic.clear(); }

int32_t EquipModel::GetEquipPrice(int32_t equip_id) const {
  const auto found = _equip_price.find(equip_id);
  // Stored prices are int16_t, at most 32767, so 99999 lies above them all and can't be mistaken
  // for a price that was sent.
  return found == _equip_price.end() ? 99999 : found->second;
}

int32_t EquipModel::GetEquipPrice(std::string_view function_name, int32_t default_price) const {
  const auto found = _function_price.find(function_name);
  return found == _function_price.end() ? default_price : found->second;
}

Ref<entity::ChEquip> EquipModel::initEquipInfo(int32_t chequipid, const Ref<entity::EquipBase>& baseinfo) {
  const auto info = New<entity::ChEquip>();
  info->id = chequipid;
  // A bare record has no upgrade level yet: level 1 would name an upgrade row that a fragment or an item lacks.
  info->level = 0;
  if (baseinfo) {
    info->equip_id = baseinfo->id;
    info->set_baseinfo(baseinfo);
  }
  return info;
}

Ref<entity::ChEquip> EquipModel::GetEquip(int32_t chequipid, const Ref<entity::EquipBase>& baseinfo, bool forceSend) {
  // Ids below 1 are neither requested nor stored; otherwise unrelated bare records would share one
  // cache entry under a key such as 0.
  if (chequipid < 1) return initEquipInfo(chequipid, baseinfo);
  const bool piece = ItemUtils::isEquip(baseinfo);
  const auto found = EquipDic.find(chequipid);
  if (found == EquipDic.end()) {
    const Ref<entity::ChEquip> info = initEquipInfo(chequipid, baseinfo);
    if (piece) {
      Network::SendProbuf(Make<C2M_CH_EQUIP_GET>([&](auto& r) { r.arr_ch_equip_id = Array<int32_t>{chequipid}; }));
      // The bare record is stored at once as a placeholder. A second call for the same id before
      // the answer finds it and sends no second request, and the answer fills this very object.
      EquipDic[chequipid] = info;
    }
    return info;
  }
  // The old values are returned at once even when a refresh is forced; OnEquipUpdate tells when
  // the new ones are in.
  if (forceSend && piece) {
    Network::SendProbuf(Make<C2M_CH_EQUIP_GET>([&](auto& r) { r.arr_ch_equip_id = Array<int32_t>{chequipid}; }));
  }
  return found->second;
}

Ref<entity::ChEquip> EquipModel::GetEquip(int32_t chequipid, int32_t equipid, bool forceSend) {
  return GetEquip(chequipid, DB::EquipBaseDic[equipid], forceSend);
}

void EquipModel::GetEquipListInfoFromServer(const SharedArray<Ref<PackChItemPackage::ItemPackage>>& chequiplist) {
  if (!chequiplist) return;
  Array<int32_t> missing;
  for (const auto& entry : chequiplist) {
    // A placeholder left by GetEquip counts as cached, since its own request has already been
    // sent. For entries 5, 6 and 7, with 5 cached and 6 not equipment, one request goes out for 7
    // alone.
    if (EquipDic.contains(entry->ch_equip_id)) continue;
    if (ItemUtils::isEquip(DB::EquipBaseDic[entry->equip_id])) missing.push_back(entry->ch_equip_id);
  }
  if (missing.empty()) return;
  Network::SendProbuf(Make<C2M_CH_EQUIP_GET>([&](auto& r) { r.arr_ch_equip_id = std::move(missing); }));
}

void EquipModel::updateEquipInfo(const Ref<ChEquip>& serverinfo, const Ref<entity::ChEquip>& oldinfo) {
  ConvertUtils::CopyProbufFields(serverinfo, oldinfo);
  SharedArray<Ref<entity::Effects>>& sets = oldinfo->addi_attrib;
  // Ensure makes the list when the record has none. Clearing it keeps the sets of an earlier
  // update from piling up: two sets followed by three leave three, not five.
  sets.Ensure().clear();
  for (const auto& from : serverinfo->addi_attrib) {
    const auto set = New<entity::Effects>();
    // The message's fields are optional, and an absent one leaves the new set's default in place.
    if (from->max_hp) set->max_hp = static_cast<int32_t>(*from->max_hp);
    if (from->attack) set->attack = *from->attack;
    if (from->defence) set->defence = *from->defence;
    if (from->max_hp_perc) set->max_hp_perc = *from->max_hp_perc;
    if (from->attack_perc) set->attack_perc = *from->attack_perc;
    if (from->defence_perc) set->defence_perc = *from->defence_perc;
    if (from->quality) set->quality = *from->quality;
    if (from->rule_id) set->rule_id = *from->rule_id;
    if (from->buffer_id) set->buffer_id = *from->buffer_id;
    sets->push_back(set);
  }
}

Ref<entity::ChEquip> EquipModel::updateEquipInfo(const Ref<ChEquip>& serverinfo) {
  // An unknown id gets a null entry here, filled on the next line. A known record is overwritten
  // in place: a new object in its stead would leave panels holding the old one with stale values.
  Ref<entity::ChEquip>& entry = EquipDic[serverinfo->id];
  if (!entry) entry = New<entity::ChEquip>();
  updateEquipInfo(serverinfo, entry);
  return entry;
}

bool EquipModel::isExpire(int32_t ch_equip_id) const {
  // An id that the cache lacks counts as not expired, and nothing is requested for it.
  const auto found = EquipDic.find(ch_equip_id);
  return found != EquipDic.end() && isExpire(found->second);
}

bool EquipModel::isExpire(const Ref<entity::ChEquip>& ch_equip, const Ref<entity::EquipBase>&, uint64_t) {
  // Zero means no time limit. The limit itself already counts as expired: with 1000, the piece is
  // valid at 999 and expired at 1000.
  return ch_equip->use_expire != 0 && TimeUtils::GetServerTimeSec() >= ch_equip->use_expire;
}

void EquipModel::SendUse(const Ref<PackChItemPackage::ItemPackage>& info, int32_t num, int32_t ex_value) {
  SendUse(info->ch_equip_id, info->equip_id, info->order_by, num, ex_value);
}

void EquipModel::SendUse(int32_t ch_id, int32_t equipid, int32_t orderby, int32_t num, int32_t ex_value) {
  Network::SendProbuf(Make<C2M_CH_EQUIP_USE_EQUIP>([&](auto& r) {
    r.ch_equip_id = ch_id;
    r.equip_id = equipid;
    r.order_by = static_cast<int16_t>(orderby);
    r.use_num = num;
    r.ex_value = ex_value;
  }));
}

void EquipModel::SendMix(int32_t equipid) {
  Network::SendProbuf(Make<C2M_CH_EQUIP_CHIP_MIXTRUE>([&](auto& r) {
    r.equip_id = equipid;
    r.is_mixture_all = true;
  }));
}

void EquipModel::SendC2M_CH_EQUIP_EXCHANGE(const Array<int32_t>& ch_equip_ids) {
  Network::SendProbuf(Make<C2M_CH_EQUIP_EXCHANGE>([&](auto& r) { r.ch_equip_ids = ch_equip_ids; }));
}

// Despite its name, target_equip_id carries an instance id: the upgrade window passes
// selecEquip->id. The cached level stays as it is until RecvEquipUpLevel gets the reply.
void EquipModel::SendEquipUpLevel(const Array<int32_t>& ch_equip_ids, int32_t target_equip_id, int32_t cost) {
  Network::SendProbuf(Make<C2M_CH_EQUIP_UPGRADE>([&](auto& r) {
    r.target_equip_id = target_equip_id;
    r.ch_equip_ids = ch_equip_ids;
    r.cost = cost;
  }));
}

void EquipModel::RecvEquipListInfo(const Ref<M2C_CH_EQUIP_GET>& reply) {
  for (const auto& piece : reply->arr_ch_equip) updateEquipInfo(piece);
  // Invoked once, after the whole list is stored, so listeners don't redraw for each piece.
  OnEquipUpdate.Invoke();
}

void EquipModel::RecvUpdateInfo(const Ref<M2C_CH_EQUIP_UPDATE>& reply) {
  updateEquipInfo(reply->ch_equip);
  OnEquipUpdate.Invoke();
}

void EquipModel::RecvUse(const Ref<M2C_CH_EQUIP_USE_EQUIP>&) { BaseMM::notice->ShowTip(Lang::GetString("equip_tip1")); }

void EquipModel::RecvMix(const Ref<M2C_CH_EQUIP_CHIP_MIXTRUE>& reply) {
  BaseMM::notice->ShowTip(Lang::GetString("equip_tip2"));
  OnEquipMixOk.Invoke(reply->chip_mix_cheid, reply->mixed_eid);
}

void EquipModel::RecvGetPrice(const Ref<M2C_CH_EQUIP_GET_LANGUAGE_PRICE>& reply) {
  // One entry may carry an item key, a function key or both, each filling its own map. Keys that
  // the message leaves out keep their earlier price.
  for (const auto& price : reply->arr_equip_price) {
    if (price->price_key) _equip_price[*price->price_key] = price->price_value;
    if (price->price_key_str) _function_price[*price->price_key_str] = price->price_value;
  }
}

void EquipModel::RecvM2C_CH_EQUIP_EXCHANGE(const Ref<M2C_CH_EQUIP_EXCHANGE>& reply) {
  OnEquipExchange.Invoke(reply->ch_equip_id);
}

void EquipModel::RecvM2C_CH_EQUIP_HERO_OPEN(const Ref<M2C_CH_EQUIP_HERO_OPEN>& reply) { RecvGetHero.Invoke(reply); }

void EquipModel::RecvEquipUpLevel(const Ref<M2C_CH_EQUIP_UPGRADE>& reply) {
  // The record is updated first because the new level and the item are read from it. That
  // overwrites the old level, so the old row comes from reply->old_level: on a rise from 3 to 5,
  // the rows are those of levels 3 and 5.
  const Ref<entity::ChEquip> piece = updateEquipInfo(reply->up_params_equip);
  const Ref<entity::EquipUpgrade> old_row = EquipUtils::GetEquipUpgradeInfo(reply->old_level, piece->equip_id);
  const Ref<entity::EquipUpgrade> new_row = EquipUtils::GetEquipUpgradeInfo(piece->level, piece->equip_id);
  EquipUpgradeResPanel::ShowPanel(piece, reply->add_exp, old_row, new_row);
  OnEquipUpdate.Invoke();
}

}  // namespace dravik
