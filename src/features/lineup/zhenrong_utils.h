#pragma once

#include "features/lineup/zhenrong_info.h"

namespace dravik {

namespace PackChItemPackage {
struct ItemPackage;
}

/// The championship's rules: the season's picture, the colours and qualities it allows.
struct ChampionshipZhenrongData : Object {
  /// The picture of the season's first rule, "championships/..." in the atlas.
  std::string pic_id;
  Array<int32_t> color_list;
  Array<int32_t> quality_list;
  /// The season's mark, which a line-up made in another season lacks.
  std::string other_params;
  /// The season's rules of sorts 1, 2 and 3, in that order.
  Array<int32_t> rule_ids;
};

/// The guild war's rules: the heroes already used in this cycle, by instance id.
struct GangWarZhenrongData : Object {
  Array<int32_t> used_hero;
  /// The cycle's mark, which a line-up made in another cycle lacks.
  std::string other_params;
};

/// An event star stage's rules: the star signs it allows.
struct EventStarZhenrongData : Object {
  Array<int32_t> starlist;
};

}  // namespace dravik

/// The line-up rules of each mode, the queries on one line-up, its automatic filling and its power.
namespace dravik::ZhenrongUtils {

using ItemPackage = PackChItemPackage::ItemPackage;

/// The roles in which a mode uses a line-up; any value but the defence is the attack.
inline constexpr int32_t ZHENRONG_ATTACK = 0;
inline constexpr int32_t ZHENRONG_DEFENSE = 1;

// Whether a hero may stand in a mode's line-up.
inline constexpr int32_t ZhenrongHeroOk = 0;
inline constexpr int32_t ZhenrongHeroQualityErr = 1;
inline constexpr int32_t ZhenrongHeroColorErr = 2;
inline constexpr int32_t ZhenrongHeroHPErr = 3;
inline constexpr int32_t ZhenrongHeroBusy = 4;
inline constexpr int32_t ZhenrongHeroStarErr = 5;
/// Above the mode's cap, yet the toggle places it after a tip.
inline constexpr int32_t ZhenrongHeroQualityLimit = 10;

bool isActivityToggle(int32_t wanfaid);
bool is_champion(int32_t wanfaid);
bool isActivityBoss(int32_t wanfaid);
bool is_Gangwar(int32_t wanfaid);
bool isEventToggle(int32_t wanfaid);
bool is_EventStar(int32_t wanfaid);

bool IsNormalZhenrong(int32_t zhenrongid);
/// The line-up id that the mode uses.
int32_t GetZhenrongid(int32_t wanfaid);
int32_t CanHeroSelectRes(int32_t wanfaid, const Ref<HeroInfo>& info, const Ref<Object>& param);
bool CanHeroSelect(int32_t wanfaid, const Ref<HeroInfo>& info, const Ref<Object>& param);
/// For pieces and scrolls.
bool IsWanfaQualityOk(int32_t wanfaid, int32_t quality, const Ref<Object>& param);
/// The position must hold a hero; the slot index is not consulted.
bool IsEquipOk(const Ref<entity::EquipBase>& baseinfo, int32_t zhenrong_equipindex, const Ref<ZhenRongHeroInfo>& hero,
               int32_t Wanfaid, const Ref<Object>& Params);

bool IsHeroInZhenrong(int32_t chheroid, const Ref<ZhenRongDetail>& zhenrong);
/// A tap on a line-up's place: its hero's window, and nothing for an empty place, as
/// `ClickOnData<ZhenRongHeroInfo>(&ShowPlacedHero)`.
void ShowPlacedHero(const Ref<ZhenRongHeroInfo>& place);
bool isHeroInZhenrong(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<HeroInfo>& info);
int32_t GetJuanZhouNum(const Ref<ZhenRongDetail>& info);
/// Every slot of every position until `call` answers true.
void EnumeratEquip(const Ref<ZhenRongDetail>& curteaminfo, const Callback<bool(const Ref<ZhenrongEquipInfo>&)>& call);
void EnumeratEquip(const Ref<ZhenRongDetail>& curteaminfo, int32_t heroindex,
                   const Callback<bool(const Ref<ZhenrongEquipInfo>&)>& call);
Ref<ZhenrongEquipInfo> GetEquipHero(int32_t ch_equipid, const Ref<ZhenRongDetail>& curteaminfo);
/// Sets the entry's `Data` to the slot that wears it, or clears it.
bool isEquipUsed(const Ref<ZhenRongDetail>& curteaminfo, const Ref<ItemPackage>& equip);
bool isEquipUsed(const Ref<ZhenRongDetail>& curteaminfo, const Ref<entity::ChEquip>& equip);
/// Over all of the player's line-ups.
bool isEquipUsed(const Ref<entity::ChEquip>& equip);
Array<Ref<ItemPackage>> GetZhenRongCanEquipList(const Ref<ZhenRongDetail>& curteaminfo,
                                                const Callback<bool(const Ref<ItemPackage>&)>& Ignore);

/// The strongest allowed heroes, a colour to each position first.
bool AutoHeroUp(const Ref<ZhenRongDetail>& CurZhenRong, const Ref<Object>& param);
bool AutoAddHero(const Ref<ZhenRongDetail>& zhenrong);
bool AutoOneHeroUp(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<HeroInfo>& uphero, bool autoEquip = true);
bool AutoOneHeroEquip(const Ref<ZhenRongDetail>& zhenronginfo, const Ref<ZhenRongHeroInfo>& zhenrong_hero);
bool AutoEquipUp(const Ref<ZhenRongDetail>& CurZhenRong);
/// Keeps the pieces of the heroes that stayed, then fills the empty slots.
void AutoEquip2(const Ref<ZhenRongDetail>& CurZhenRong, const Ref<ZhenRongDetail>& oldzhenrong);
Ref<ItemPackage> GetZhenRongBetterEquip(const Ref<ZhenRongDetail>& curteaminfo,
                                        const Callback<bool(const Ref<ItemPackage>&)>& Ignore);
bool AutoPutJuanzhou(const Ref<ZhenRongDetail>& CurZhenRong);
Array<Ref<ZhenRongHeroInfo>> HaveBetterHeroList(const SharedArray<Ref<ZhenRongHeroInfo>>& herolist, bool all,
                                                int32_t wanfaid, const Ref<Object>& param);
bool HaveBetterHero(const SharedArray<Ref<ZhenRongHeroInfo>>& herolist, int32_t wanfaid, const Ref<Object>& param);
/// Stores the line-up's power and returns it.
int32_t UpdateZhenrongFight(const Ref<ZhenRongDetail>& zhenronginfo);
/// Heroes and their pieces; only heroes of the colour when it is above 0.
int32_t getZhenrongFight(const Ref<ZhenRongDetail>& zhenronginfo, int32_t color);
/// The attack of one colour, at least 1.
int32_t getZhuZiZhenrongFight(const Ref<ZhenRongDetail>& zhenronginfo, int32_t color);
int32_t GetBetterEquip(const Array<Ref<ItemPackage>>& freeequiplist, const Ref<ZhenRongHeroInfo>& heroinfo,
                       const Ref<ZhenrongEquipInfo>& cur_equip, int32_t Wanfaid, const Ref<Object>& Params);
Array<Ref<entity::ChEquip>> GetHeroCanEquipList(const Ref<ZhenRongDetail>& curteaminfo,
                                                const Ref<ZhenRongHeroInfo>& heroinfo);

}  // namespace dravik::ZhenrongUtils
