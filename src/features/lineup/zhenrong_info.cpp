/*
 * Answers questions about one line-up and keeps a player's whole collection of them. The
 * collection holds its line-ups in a list, which gives the order, and in a map by id, so adding
 * and clearing change both together. A lookup by mode goes through the defence or attack map to an
 * id and then through the id map, so an unmapped mode and an id without a line-up both give null.
 * Searches for a worn piece walk the list and leave the comparison to `ZhenrongUtils`.
 */
#include "features/lineup/zhenrong_info.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"

namespace dravik {

void ZhenRongHeroInfo::clearHero() {
  ch_hero = nullptr;
  // The slot objects stay and only lose their pieces, so whoever holds a slot sees it become
  // empty.
  for (const auto& slot : equips) slot->ch_equip = nullptr;
}

std::string ZhenRongDetail::nick() const {
  // A name that was set wins over the derived ones. Without one, colour 3 gives the
  // `zhenrong_name` text followed by 3, and a colourless normal team with `teamindex` 0 is
  // numbered 1.
  if (!_nick.empty()) return _nick;
  if (color > 0) return Lang::GetString("zhenrong_name") + std::to_string(color);
  if (ZhenrongUtils::IsNormalZhenrong(id)) return Lang::GetString("zhenrong_tip16", teamindex + 1);
  return Lang::GetString("zhenrong_tip26", Lang::GetString("wanfazhenrong_tip") + std::to_string(id));
}

bool ZhenRongDetail::isOther() const {
  // A line-up without a player key counts as the player's own. One with a key counts as another's
  // for as long as the own character isn't loaded.
  if (role_unikey.empty()) return false;
  const auto& own = PluginMM::character->model->Character;
  return !own || own->unique_key != role_unikey;
}

int32_t ZhenRongDetail::getLeaderZhenying() const {
  if (leader_chhero_id < 1) return 0;
  const Ref<HeroInfo> leader = PluginMM::hero->model->GetHeroinfo(leader_chhero_id);
  const Ref<entity::HeroBase> base = leader ? leader->base_info() : nullptr;
  return base ? base->leader_zhenying : 0;
}

Array<Ref<ZhenrongEquipInfo>> ZhenRongDetail::AllEquips() const {
  Array<Ref<ZhenrongEquipInfo>> slots;
  for (const auto& position : heroList) {
    if (!position->ch_hero) {
      // This slot isn't part of the position: a piece put into it would not reach the line-up.
      // Only `hero_index` is filled, to tell which position it stands for.
      const auto& empty = slots.emplace_back(New<ZhenrongEquipInfo>());
      empty->hero_index = position->hero_index;
      continue;
    }
    for (const auto& slot : position->equips) slots.push_back(slot);
  }
  return slots;
}

Ref<ZhenRongDetail> RoleZhenrongInfo::GetZhenrong(int32_t zhenrongid) const {
  const auto found = zhenrongDic.find(zhenrongid);
  return found == zhenrongDic.end() ? nullptr : found->second;
}

Ref<ZhenRongDetail> RoleZhenrongInfo::GetZhenrong(int32_t zhenrongtype, int32_t wanfaid) const {
  // Any type other than defence reads the attack map.
  const auto& map = zhenrongtype == ZhenrongUtils::ZHENRONG_DEFENSE ? Defense_zhenrong : Attack_zhenrong;
  if (!map) return nullptr;
  const int32_t* id = map->Find(wanfaid);
  return id ? GetZhenrong(*id) : nullptr;
}

bool RoleZhenrongInfo::isEquipUsed(const Ref<entity::ChEquip>& equip) const {
  if (!equip) return false;
  for (const auto& lineup : zhenrongList) {
    if (ZhenrongUtils::isEquipUsed(lineup, equip)) return true;
  }
  return false;
}

Array<Ref<ZhenRongDetail>> RoleZhenrongInfo::GetAllZhenrongBuEquip(const Ref<entity::ChEquip>& equip) const {
  Array<Ref<ZhenRongDetail>> wearing;
  if (!equip) return wearing;
  for (const auto& lineup : zhenrongList) {
    if (ZhenrongUtils::isEquipUsed(lineup, equip)) wearing.push_back(lineup);
  }
  return wearing;
}

void RoleZhenrongInfo::addOneZhenrong(const Ref<ZhenRongDetail>& info) {
  // Taken before the push, so the first line-up gets 0.
  info->teamindex = zhenrongList.size();
  zhenrongList.push_back(info);
  zhenrongDic[info->id] = info;
}

void RoleZhenrongInfo::clearZhenrong() {
  zhenrongList.clear();
  zhenrongDic.clear();
}

Array<Ref<ZhenRongDetail>> RoleZhenrongInfo::GetNormalZhenronglist() const {
  const bool coloured = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_DUOZHENRONG);
  Array<Ref<ZhenRongDetail>> normal;
  for (const auto& lineup : zhenrongList) {
    // While the feature is locked, normal teams with a colour of 1 or more are left out.
    if (ZhenrongUtils::IsNormalZhenrong(lineup->id) && (coloured || lineup->color == 0)) normal.push_back(lineup);
  }
  return normal;
}

void RoleZhenrongInfo::sortZhenrongList() {
  // Colourless teams come first. Only the list is reordered: `teamindex` keeps the order of
  // adding, so names derived from it don't change.
  zhenrongList.Sort([](const Ref<ZhenRongDetail>& a, const Ref<ZhenRongDetail>& b) { return a->color < b->color; });
}

}  // namespace dravik
