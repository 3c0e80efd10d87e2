/*
 * Turns ids, colours and qualities into picture names, mostly by one-line formats. Several
 * functions forward to another, so heroes, monsters, bosses and equipment share pictures, and
 * changing a base such as GetHeroQuality or GetHeroColorBg_Big changes its dependents too. Nothing
 * here checks that a picture exists; a few functions treat 0 specially, as an empty name or as 1,
 * and the rest put the number in as it is.
 */
#pragma once

#include "base/base.h"

namespace dravik::entity {
// Forward declarations are enough for the Ref parameters below and keep the entity headers out of
// every file that includes this one.
struct BufferBase;
struct EquipBase;
struct HeroBase;
struct PeerageBase;
struct RetinueBase;
struct RuneBase;
}  // namespace dravik::entity

/// The names of pictures, from the ids in the tables. "atlas/sprite" is for an image; a bare name is a texture of its
/// own, for a raw image. An empty name means no picture.
namespace dravik::AtlasNameUtils {

// Heroes.

inline std::string GetHeroHeadPic(int res_id) { return res_id == 0 ? "" : Format("head_{0}", res_id); }
// Zero is not special here as it is in GetHeroHeadPic: it gives "draw_0".
inline std::string GetHeadCardImage(int res_id) { return Format("draw_{0}", res_id); }
std::string GetHeroCardBg(const Ref<entity::HeroBase>& hero_base);
std::string GetHeroProfIcon(const Ref<entity::HeroBase>& baseinfo);
inline std::string GetHeroZhenying(int zhenying) { return Format("hero_card/role_zhenying_{0}", zhenying); }
// There is no slash: colour 3 gives the bare texture "hero_card3", whereas the next functions name
// sprites inside the "hero_card" atlas.
inline std::string GetHeroCardBorder(int color) { return Format("hero_card{0}", color); }
inline std::string GetHeroCardAttrBg(int color) { return Format("hero_card/bg_arrtri{0}", color); }
inline std::string GetHeroCardPowerBg(int color) { return Format("hero_card/bg_card_zl_{0}", color); }
inline std::string GetHeadBgImg(int color) { return Format("hero_card/bg_background{0}", color); }
// There are backs for 2 to 5, and other qualities take the nearest: 1 gives 2, and 7 gives 5.
inline std::string GetCardBackImg(int quality) { return Format("img_hero_card_back{0}", Clamp(quality, 2, 5)); }
// The numbers run against the quality: 3 and below use back 2, 4 and above use back 1.
inline std::string GetCardBackImgEquip(int quality) { return Format("back_equip_card{0}", quality < 4 ? 2 : 1); }
inline std::string GetHeroCardAttribQuality(int quality) { return Format("common/pic_quality{0}", quality); }
// Also the border returned by GetHeroBorder, so a hero's box and border are one sprite.
inline std::string GetHeroColorBg(int color) { return Format("common/bg_head_box{0}", color); }
// GetHeroHeadBgPic and GetMonsterBg return this same sprite.
inline std::string GetHeroColorBg_Big(int color) { return Format("common/head_color{0}", color); }
inline std::string GetHeroHeadBgPic(int color) { return GetHeroColorBg_Big(color); }
// Colour 0 means no background, so callers must be ready for an empty name.
inline std::string GetHeroHeadBg(int color) { return color == 0 ? "" : Format("common2/bg_head{0}", color); }
inline std::string GetHeroBorder(int color) { return GetHeroColorBg(color); }
inline std::string GetBossHeroBorder(int color) { return Format("common2/hero_head{0}", color); }
// The base for hero, monster, equipment and world-boss grades. The spelling is part of the
// sprite's name and has to match the atlas.
inline std::string GetHeroQuality(int quality) { return Format("common/icon_quaility2_{0}", quality); }
// A legend has its own sprite with an "l" at the end: quality 5 gives "common/icon_quaility2_5l".
inline std::string GetHeroQualityPic_BIG(int quality, bool is_legend) {
  return GetHeroQuality(quality) + (is_legend ? "l" : "");
}
inline std::string GetHeroShuxingIcon(int color) { return Format("tollgate_enter/normal{0}", color); }
inline std::string GetHeroPingfenBar(int color) { return Format("tollgate/img_pingfen_progress{0}", color); }

// Monsters and bosses.

inline std::string GetMonsterHeadIcon(int res_id) { return Format("head_{0}", res_id); }
// Monsters take their large picture from the same "draw_" textures as heroes, so the ids share one
// number range.
inline std::string GetMonsterRawPic(int res_id) { return GetHeadCardImage(res_id); }
inline std::string GetMonsterQuality(int quality) { return GetHeroQuality(quality); }
inline std::string GetMonsterBg(int color) { return GetHeroColorBg_Big(color); }
// Unlike the background above, the border is a monster's own sprite, told from the hero's by the
// "_b".
inline std::string GetMonsterBorder(int color) { return Format("common/bg_head_box_b{0}", color); }
inline std::string GetMonsterBorder2(int color) { return Format("wanfa/img_slide_arrttri{0}", color); }
inline std::string GetMonsterIcon(int color) { return Format("common/icon_element{0}", color); }
inline std::string GetMonsterBar(int color) { return Format("gang/img_progress_arrtri{0}", color); }
inline std::string GetBossHeadIcon(int pic_id) { return Format("boss_{0}", pic_id); }
inline std::string GetWorldBossPic(int pic_id) { return Format("img_boss{0}", pic_id); }
inline std::string GetWorldBossBar(int color) { return Format("boss/img_boss_hp{0}", color); }
// An evaluation of 0 shows no picture; others use the quality icons.
inline std::string GetWorldBossEvaluate(int evaluate) { return evaluate == 0 ? "" : GetHeroQuality(evaluate); }

// Items, skills and other icons.

std::string GetItemIcon(const Ref<entity::EquipBase>& baseinfo);
// The picture's number is the whole name, without prefix or atlas. This overload takes a picture
// id, not an item id; GetEquipIcon is the one that looks an item up.
inline std::string GetItemIcon(int pic_id) { return ToText(pic_id); }
/// Empty for an id that the table lacks.
std::string GetEquipIcon(int equip_id);
// A fixed texture name, which GetItemIcon also returns for the voucher item.
inline std::string GetMoShiIcon() { return "21010032"; }
inline std::string GetEquipQualityIcon(int quality) { return GetHeroQuality(quality); }
inline std::string GetItemBg(int color) { return Format("common/bg_item_bag{0}", color); }
// The suffix follows the colour: 3 gives "common/bg_item_bag3c" here and "common/bg_item_bag3b"
// from GetItemBgb.
inline std::string GetItemBg2(int color) { return GetItemBg(color) + "c"; }
inline std::string GetItemBgb(int color) { return GetItemBg(color) + "b"; }
// The id is text and goes in unchanged, so a caller may pass a compound one.
inline std::string GetSkillIcon(std::string_view picid) { return Format("icon_skill_{0}", picid); }
// Skill 12 at index 2 gives "icon_skill_12_2", the same "icon_skill_" family as GetSkillIcon.
inline std::string GetLeaderSkillIcon(int skillid, int skillindex) {
  return Format("icon_skill_{0}_{1}", skillid, skillindex);
}
std::string GetBufferIcon(const Ref<entity::BufferBase>& bbase);
std::string GetRetinueIcon(const Ref<entity::RetinueBase>& bbase);
// Uses the row's own icon name if it has one, else a name made from the rune's id.
std::string GetRuneIcon(const Ref<entity::RuneBase>& info);
std::string GetPeerIcon(const Ref<entity::PeerageBase>& info);
// Arena 0 shows the icon of arena 1; the gang flag and the gang war bar below treat 0 in the same
// way.
inline std::string GetArenaLevelIcon(int arena_id) { return Format("icon_arena_{0}", arena_id == 0 ? 1 : arena_id); }
inline std::string GetGangIcon(int badge_id) { return Format("img_gang_flag{0}", badge_id == 0 ? 1 : badge_id); }
inline std::string GetGangWarHpBar(int color) { return Format("gang_pvp/gang_progress{0}", color == 0 ? 1 : color); }
inline std::string GetLantuIcon(std::string_view res_id) { return Format("icon_lantu{0}", res_id); }

// A player. An expiry is in seconds of server time, and 0 means never.

std::string GetRoleHeadPic(int headid);
// Gives a picture in all cases: an absent or expired frame falls back to a background chosen by
// gender.
std::string GetRoleHeadFrame(int gender, int frame_id, int64_t frame_expire);
// An absent or expired pin gives an empty name, as there is no default pin.
std::string GetRoleHeadPin(int pin_id, int64_t pin_expire);

/// Sets the thousands digit of a five-digit id to 1.
int32_t ChangeResId(int32_t res_id);

}  // namespace dravik::AtlasNameUtils
