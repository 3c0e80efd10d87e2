/*
 * Caches what the server tells of other players, one entry for each player's key, and resolves
 * heroes, pieces and line-ups by their owner's key. A look-up of an unknown hero or piece returns
 * a placeholder at once and sends a request; the reply is merged into that same object, so those
 * who hold it need no new reference. Each reply handler finds or adds the entry, merges the data
 * and only then fires its event, so listeners can read the cache. The map and the age-ordered list
 * hold the same entries and must change together.
 */
#include "features/role/other/other_player_model.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "features/arena/arena_messages.h"
#include "features/bag/item_utils.h"
#include "features/equip/equip_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/role/character_control.h"
#include "features/role/other/view_character_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using namespace PackViewCharacter;

void OtherRoleInfo::Clear() {
  heroDic.clear();
  EquipDic.clear();
  // A new object rather than an emptied one, so that whoever still holds the old line-ups keeps
  // them intact.
  zhengrongData = New<RoleZhenrongInfo>();
}

void OtherPlayerModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &OtherPlayerModel::RecvM2C_ARENA_VIEW_OTHERS);
  OpcodeMap::AddCallback(this, &OtherPlayerModel::RecvEquipInfo);
  OpcodeMap::AddCallback(this, &OtherPlayerModel::RecvGetHeros);
}

bool OtherPlayerModel::IsOwnKey(const std::string& unique_key) {
  // Without a character `OwnKey` is itself empty, and every key that is not empty then counts as
  // another player's.
  return unique_key.empty() || unique_key == PluginMM::character->model->OwnKey();
}

Ref<OtherRoleInfo> OtherPlayerModel::GetRoleInfo(const std::string& unique_key) const {
  if (unique_key.empty()) return nullptr;
  const Ref<OtherRoleInfo>* found = OtherRoleDic.Find(unique_key);
  return found ? *found : nullptr;
}

Ref<OtherRoleInfo> OtherPlayerModel::GetRoleInfoByWanfaId(const std::string& unique_key, int32_t wanfa_id,
                                                          int32_t zhenrong_type) const {
  const Ref<OtherRoleInfo> info = GetRoleInfo(unique_key);
  // The line-up serves only as a test; the caller gets the whole entry.
  return info && info->zhengrongData->GetZhenrong(zhenrong_type, wanfa_id) ? info : nullptr;
}

Ref<OtherRoleInfo> OtherPlayerModel::GetOrAddRoleInfo(const std::string& unique_key) {
  // A hit does not move the entry in the list, so age counts from when it was added, not from its
  // last use.
  if (const Ref<OtherRoleInfo>* found = OtherRoleDic.Find(unique_key)) return *found;
  const auto info = New<OtherRoleInfo>();
  info->unique_key = unique_key;
  OtherRoleDic.Set(unique_key, info);
  otherRoleList.push_back(info);
  // The 21st entry exceeds 20, so the 5 oldest go and 16 remain. The new one stands last and is
  // not among them.
  if (static_cast<int32_t>(otherRoleList.size()) > max_num) {
    for (int32_t i = 0; i < clean_num; ++i) {
      OtherRoleDic.Remove(otherRoleList[i]->unique_key);
      // A window that still holds a dropped entry keeps its profile fields but loses its heroes,
      // pieces and line-ups.
      otherRoleList[i]->Clear();
    }
    // Removed in a second pass, because each removal at the front shifts the indices that the
    // first pass reads by. Index 0 is the oldest remaining entry each time.
    for (int32_t i = 0; i < clean_num; ++i) otherRoleList.RemoveAt(0);
  }
  return info;
}

void OtherPlayerModel::ClearData() {
  OtherRoleDic.clear();
  otherRoleList.clear();
}

void OtherPlayerModel::ClearUser(const std::string& unique_key) {
  // This local reference keeps the entry alive for `Clear` after the map and the list have let go
  // of it.
  const Ref<OtherRoleInfo> info = GetRoleInfo(unique_key);
  if (!info) return;
  OtherRoleDic.Remove(unique_key);
  otherRoleList.Remove(info);
  info->Clear();
}

void OtherPlayerModel::SendC2B_CHARACTERS_VIEW_OTHER(const std::string& unique_key, int32_t wanfa_id,
                                                     int32_t zhengrong_type, bool show_panel) {
  // No note of the request is kept here: `RecvM2C_ARENA_VIEW_OTHERS` takes the mode, the type and
  // the window flag from its own message.
  Network::SendProbuf(Make<C2B_CHARACTERS_VIEW_OTHER>([&](auto& r) {
    r.unique_key = unique_key;
    r.wanfa_id = wanfa_id;
    r.zhenrong_type = zhengrong_type;
    r.show_panel = show_panel;
  }));
}

void OtherPlayerModel::SendGetHeros(const std::string& unique_key, const Array<int32_t>& heroids) {
  Network::SendProbuf(Make<C2B_CHARACTERS_VIEW_OTHER_HERO>([&](auto& r) {
    r.unique_key = unique_key;
    r.ch_hero_ids = Repeated<int32_t>::Make();
    for (const int32_t id : heroids) r.ch_hero_ids->push_back(id);
  }));
}

void OtherPlayerModel::SendGetEquipInfo(const std::string& unique_key, const Array<int32_t>& equiplist) {
  Network::SendProbuf(Make<C2B_CHARACTERS_VIEW_OTHER_CHEQUIP>([&](auto& r) {
    r.unique_key = unique_key;
    r.ch_equip_ids = Repeated<int32_t>::Make();
    for (const int32_t id : equiplist) r.ch_equip_ids->push_back(id);
  }));
}

namespace {

/// A level 1 hero of a kind without its row, with no attributes: its card draws its level and power from it.
Ref<HeroInfo> BareHero(int32_t hero_baseid) {
  const auto hero = New<HeroInfo>();
  // Marks a hero without the server's details; `AddHero` sets it once they have been merged.
  hero->get = false;
  hero->ch_info = New<ChHerodata>();
  hero->ch_info->hero_id = hero_baseid;
  hero->ch_info->level = 1;
  hero->ch_info->attrs = New<entity::Effects>();
  hero->ch_info->skill_levels = Array<int32_t>();
  return hero;
}

}  // namespace

Ref<HeroInfo> OtherPlayerModel::GetHeroinfo(int32_t ch_heroid, int32_t hero_baseid, const std::string& unique_key) {
  // Id 0 stands for no hero, so it neither adds a cache entry nor sends a request.
  if (ch_heroid == 0) return nullptr;
  if (IsOwnKey(unique_key)) return PluginMM::hero->model->GetHeroinfo(ch_heroid);
  const Ref<OtherRoleInfo> info = GetOrAddRoleInfo(unique_key);
  // This may be a placeholder still waiting for its details. Returning it keeps repeated look-ups,
  // such as a screen that redraws, from sending the request again.
  if (const Ref<HeroInfo>* found = info->heroDic.Find(ch_heroid)) return *found;
  SendGetHeros(unique_key, {ch_heroid});
  // The reply fills this same object, so the screens that hold it show the real hero. A kind that the tables lack
  // (the look-up logs it) still gets its ids, so that the line-up it stands in is built whole.
  const Ref<entity::HeroBase>& base = DB::HeroBaseMap[hero_baseid];
  const Ref<HeroInfo> placeholder =
      base ? PluginMM::hero->model->CreateHeroInfoByHeroBase(base) : BareHero(hero_baseid);
  placeholder->is_other = true;
  placeholder->ch_info->ch_hero_id = ch_heroid;
  // Stored under the id that the reply will carry, which is how `AddHero` finds this object to
  // fill.
  info->heroDic.Set(ch_heroid, placeholder);
  return placeholder;
}

Ref<entity::ChEquip> OtherPlayerModel::GetEquipInfo(int32_t ch_euqipid, int32_t equipid,
                                                    const std::string& unique_key) {
  return GetEquipInfo(ch_euqipid, DB::EquipBaseDic[equipid], unique_key);
}

Ref<entity::ChEquip> OtherPlayerModel::GetEquipInfo(int32_t ch_euqipid, const Ref<entity::EquipBase>& baseinfo,
                                                    const std::string& unique_key) {
  if (IsOwnKey(unique_key)) return PluginMM::equip->model->GetEquip(ch_euqipid, baseinfo);
  const Ref<OtherRoleInfo> info = GetOrAddRoleInfo(unique_key);
  // An id below 1 names no piece that the server could describe, so the caller gets a piece made
  // from the base alone. It is not stored, and each call makes a new one.
  if (ch_euqipid < 1) return EquipModel::initEquipInfo(ch_euqipid, baseinfo);
  if (const Ref<entity::ChEquip>* found = info->EquipDic.Find(ch_euqipid)) return *found;
  const Ref<entity::ChEquip> placeholder = EquipModel::initEquipInfo(ch_euqipid, baseinfo);
  // What is not equipment gets its piece from the base too, again without a request or a place in
  // the cache.
  if (!ItemUtils::isEquip(baseinfo)) return placeholder;
  SendGetEquipInfo(unique_key, {ch_euqipid});
  // From here on the piece is found above, so it is asked for once, and `AddEquip` fills it in
  // place.
  info->EquipDic.Set(ch_euqipid, placeholder);
  return placeholder;
}

Ref<ZhenRongDetail> OtherPlayerModel::GetZhenrong(int32_t zhenrongid, const std::string& unique_key) const {
  // Here only the empty key leads to the player's own line-ups; another key is looked up in the
  // cache. Unlike the hero and piece look-ups, this one adds no entry and sends no request, so an
  // unknown player gives null.
  if (unique_key.empty()) return PluginMM::zhenrong->model->zhenrongData->GetZhenrong(zhenrongid);
  const Ref<OtherRoleInfo> info = GetRoleInfo(unique_key);
  return info ? info->zhengrongData->GetZhenrong(zhenrongid) : nullptr;
}

void OtherPlayerModel::AddHero(const Ref<OtherRoleInfo>& roleinfo, const Ref<PackHero::HeroDetail>& detail) {
  if (const Ref<HeroInfo>* found = roleinfo->heroDic.Find(detail->ch_hero_id)) {
    HeroModel::updateHeroInfo(detail, *found, true);
    // A placeholder is now the server's hero, whose cards draw it rather than an empty place.
    (*found)->get = true;
    return;
  }
  const auto hero = New<HeroInfo>();
  hero->is_other = true;
  HeroModel::updateHeroInfo(detail, hero, true);
  roleinfo->heroDic.Set(detail->ch_hero_id, hero);
}

void OtherPlayerModel::AddHero(const Ref<OtherRoleInfo>& roleinfo,
                               const SharedArray<Ref<PackHero::HeroDetail>>& details) {
  for (const auto& detail : details) AddHero(roleinfo, detail);
}

void OtherPlayerModel::AddEquip(const Ref<OtherRoleInfo>& roleinfo, const Ref<PackChEquip::ChEquip>& equip) {
  // A known piece is updated in place, so that line-ups and screens holding it see the new values.
  if (const Ref<entity::ChEquip>* found = roleinfo->EquipDic.Find(equip->id)) {
    EquipModel::updateEquipInfo(equip, *found);
    return;
  }
  const auto piece = New<entity::ChEquip>();
  EquipModel::updateEquipInfo(equip, piece);
  roleinfo->EquipDic.Set(equip->id, piece);
}

void OtherPlayerModel::AddEquip(const Ref<OtherRoleInfo>& roleinfo,
                                const SharedArray<Ref<PackChEquip::ChEquip>>& equips) {
  for (const auto& equip : equips) AddEquip(roleinfo, equip);
}

void OtherPlayerModel::AddZhenrong(const Ref<OtherRoleInfo>& roleinfo,
                                   const Ref<PackZhenRong::ZhenRongDetail>& detail) {
  // The pieces first, so the slots resolve to them.
  for (const auto& hero : detail->hero_info) AddEquip(roleinfo, hero->equips);
  ZhenrongModel& lineups = *PluginMM::zhenrong->model;
  // A line-up known by this id is likewise refreshed in place, and so never appears twice in the
  // player's set.
  if (const Ref<ZhenRongDetail> old = roleinfo->zhengrongData->GetZhenrong(detail->id)) {
    lineups.updateZhenrongInfo(detail, old, roleinfo->unique_key);
    return;
  }
  const auto lineup = New<ZhenRongDetail>();
  // Filled before it is added, so the set does not receive a line-up without its id and slots.
  lineups.updateZhenrongInfo(detail, lineup, roleinfo->unique_key);
  roleinfo->zhengrongData->addOneZhenrong(lineup);
}

void OtherPlayerModel::updateRoleInfo(const PackArena::M2C_ARENA_VIEW_OTHERS& serverinfo,
                                      const Ref<OtherRoleInfo>& roleinfo) {
  ConvertUtils::CopyProbufFields(serverinfo, *roleinfo);
  // Starts afresh on each reply: looks that the message leaves out fall back to their defaults
  // instead of keeping the last reply's values.
  roleinfo->appear = New<ViewOtherAppear>();
  if (serverinfo.appear) ConvertUtils::CopyProbufFields(*serverinfo.appear, *roleinfo->appear);
  // A message may carry either form of the line-up data, or both. The newer form is merged last,
  // so its values stand where both describe the same hero or line-up.
  if (serverinfo.other) AddZhenrongData(roleinfo, *serverinfo.other);
  if (serverinfo.other_new) AddZhenrongData(roleinfo, *serverinfo.other_new);
}

void OtherPlayerModel::AddZhenrongData(const Ref<OtherRoleInfo>& roleinfo,
                                       const PackZhenRong::ZhenRongContainHeros& data) {
  AddHero(roleinfo, data.data_heros);
  AddZhenrong(roleinfo, data.data_zhenrong);
}

void OtherPlayerModel::AddZhenrongData(const Ref<OtherRoleInfo>& roleinfo,
                                       const PackZhenRong::ZhenRongContainHerosNew& data) {
  AddHero(roleinfo, data.data_heros);
  RoleZhenrongInfo& known = *roleinfo->zhengrongData;
  // An absent attack or defence part leaves what an earlier reply brought.
  if (data.attack_zhenrong) known.Attack_zhenrong = data.attack_zhenrong;
  if (data.defense_zhenrong) known.Defense_zhenrong = data.defense_zhenrong;
  // Without line-ups nothing was added, so there is nothing to sort. The heroes above are merged
  // in any case.
  if (!data.data) return;
  for (const auto& lineup : data.data) AddZhenrong(roleinfo, lineup);
  // Sorted once after the whole batch, since `AddZhenrong` adds to this same set without sorting
  // it.
  known.sortZhenrongList();
}

void OtherPlayerModel::RecvM2C_ARENA_VIEW_OTHERS(Ref<PackArena::M2C_ARENA_VIEW_OTHERS> reply) {
  const Ref<OtherRoleInfo> info = GetOrAddRoleInfo(reply->unique_key);
  updateRoleInfo(*reply, info);
  // Fields that the message omits become 0 and false: the control then picks its default mode, and
  // without the flag the profile is only cached and no window opens.
  OnRecvOtherInfo.Invoke(info, reply->wanfa_id.value_or(0), reply->zhenrong_type.value_or(0),
                         reply->show_panel.value_or(false));
}

void OtherPlayerModel::RecvEquipInfo(Ref<B2C_CHARACTERS_VIEW_OTHER_CHEQUIP> reply) {
  AddEquip(GetOrAddRoleInfo(reply->unique_key), reply->ch_equips);
  // The event names neither the player nor the piece, so listeners must read again what they show.
  OnOtherEquipChange.Invoke();
}

void OtherPlayerModel::RecvGetHeros(Ref<B2C_CHARACTERS_VIEW_OTHER_HERO> reply) {
  AddHero(GetOrAddRoleInfo(reply->unique_key), reply->heros);
  // The reply goes along because the control compares its owner and first hero with the card it
  // waits for. The merge has to come first, or the control would not find the details in the
  // cache.
  OnOtherHeroChange.Invoke(reply);
}

}  // namespace dravik
