#pragma once

#include "features/hero/roster/hero_info.h"

namespace dravik {

/// One equipment slot of a position.
struct ZhenrongEquipInfo : Object {
  Ref<entity::ChEquip> ch_equip;  ///< Null when empty.
  int32_t equip_index = 0;
  int32_t hero_index = 0;
  bool redflag = false;
  bool zhenrong_better_redflag = false;  ///< A better piece lies in the bag.
};

/// One scroll slot.
struct ZhenrongJuanzhouInfo : Object {
  void clear() { base_info = nullptr; }

  Ref<entity::EquipBase> base_info;  ///< Null when empty.
  int32_t juan_zhou_index = 0;
  int32_t max_num = 0;  ///< The most that the line-up takes into a fight.
  bool redflag = false;
};

/// One position of a line-up.
struct ZhenRongHeroInfo : Object {
  /// Empties the position; the indices stay.
  void clearHero();

  Ref<HeroInfo> ch_hero;  ///< Null when empty.
  Array<Ref<ZhenrongEquipInfo>> equips;
  int32_t hero_index = 0;
  int32_t team_index = 0;
  Ref<Object> data;  ///< What other windows attach.
  bool redflag = false;
};

/// A position's mark of the better-hero search.
struct ZhenrongBetterMark : Object {
  explicit ZhenrongBetterMark(bool is_marked) : marked(is_marked) {}

  bool marked;
};

/// A hero's health, as an enemy position shows it.
struct ZhenrongHeroHp : Object {
  ZhenrongHeroHp(int32_t cur, int32_t total) : cur_hp(cur), total_hp(total) {}

  int32_t cur_hp;
  int32_t total_hp;
};

/// One line-up.
class ZhenRongDetail : public Object {
 public:
  /// The stored name, or the name that its colour, place or id gives.
  std::string nick() const;
  void set_nick(std::string name) { _nick = std::move(name); }
  /// Another player's line-up.
  bool isOther() const;
  /// The faction that the leader leads, or 0.
  int32_t getLeaderZhenying() const;
  /// Every position's slots; an empty position gives one fresh empty slot.
  Array<Ref<ZhenrongEquipInfo>> AllEquips() const;

  int32_t id = 0;  ///< Below 99 a normal team, from 99 a mode's own.
  int32_t sort_id = 0;
  std::string role_unikey;
  std::string other_param;
  int32_t fight_capacity = 0;
  int32_t skill_id = 0;
  int32_t teamindex = 0;  ///< The order in which it was added.
  SharedArray<Ref<ZhenRongHeroInfo>> heroList;
  SharedArray<Ref<ZhenrongJuanzhouInfo>> items;
  int32_t leader_chhero_id = 0;
  Ref<Object> wanfa_data;  ///< The rules of the mode that edits it.
  int32_t color = 0;       ///< 0 mixed, 1 to 5 one colour of hero.

 private:
  std::string _nick;
};

/// Every line-up of one player.
class RoleZhenrongInfo : public Object {
 public:
  Ref<ZhenRongDetail> GetZhenrong(int32_t zhenrongid) const;
  /// The line-up that the mode uses in that role (`ZhenrongUtils::ZHENRONG_DEFENSE`, or else attack).
  Ref<ZhenRongDetail> GetZhenrong(int32_t zhenrongtype, int32_t wanfaid) const;
  bool isEquipUsed(const Ref<entity::ChEquip>& equip) const;
  Array<Ref<ZhenRongDetail>> GetAllZhenrongBuEquip(const Ref<entity::ChEquip>& equip) const;
  void addOneZhenrong(const Ref<ZhenRongDetail>& info);
  void clearZhenrong();
  bool isEmpty() const { return zhenrongList.empty(); }
  /// The normal teams; only colourless ones while several coloured teams are locked.
  Array<Ref<ZhenRongDetail>> GetNormalZhenronglist() const;
  void sortZhenrongList();

  Array<Ref<ZhenRongDetail>> zhenrongList;
  std::unordered_map<int32_t, Ref<ZhenRongDetail>> zhenrongDic;
  /// Mode to line-up id; null until the server sends them.
  SharedMap<int32_t, int32_t> Defense_zhenrong;
  SharedMap<int32_t, int32_t> Attack_zhenrong;
};

}  // namespace dravik
