/*
 * Builds picture names from table rows and ids where a plain format is not enough. Some functions
 * pick a prefix by the row's kind, some look a row up and fall back to a default, and the player's
 * frame and pin first ask IsWorn whether the item still counts. The functions that take a row read
 * it without a null check, so callers pass an existing one.
 */
#include "ui/common/atlas_name_utils.h"

#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/role.h"
#include "data/defs/equip_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/battle.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/role.h"
#include "data/entity/skill.h"
#include "util/time/time_utils.h"

namespace dravik::AtlasNameUtils {
namespace {

/// An item that looks like the currency.
constexpr int32_t kMoShiVoucher = 21011702;

// Ids below 1 mean nothing is worn. With an expiry of 1000 the item is worn through second 999 and
// gone at 1000.
bool IsWorn(int id, int64_t expire) { return id >= 1 && (expire <= 0 || TimeUtils::GetServerTimeSec() < expire); }

}  // namespace

std::string GetHeroCardBg(const Ref<entity::HeroBase>& hero_base) {
  return Format("hero_bg_{0}", hero_base->bg_pic_id);
}

std::string GetHeroProfIcon(const Ref<entity::HeroBase>& baseinfo) {
  return Format("hero_card/role_prof_{0}", baseinfo->prof);
}

std::string GetItemIcon(const Ref<entity::EquipBase>& baseinfo) {
  // The voucher borrows the currency's icon, so this test must come before the general cases.
  if (baseinfo->id == kMoShiVoucher) return GetMoShiIcon();
  const int32_t sort = baseinfo->equip_sort_id;
  // Hero items go through GetHeroHeadPic, so a pic_id of 0 gives an empty name here, while the
  // head items below would give "head_0".
  if (sort == EquipDefs::EQIIP_SORT_ID_HERO || sort == EquipDefs::EQIIP_SORT_ID_HERO_ALL) {
    return GetHeroHeadPic(baseinfo->pic_id);
  }
  if (baseinfo->function_type == EquipDefs::FUNCTION_EQUIP_TYPE_HEAD) return Format("head_{0}", baseinfo->pic_id);
  return GetItemIcon(baseinfo->pic_id);
}

std::string GetEquipIcon(int equip_id) {
  const Ref<entity::EquipBase> row = DB::EquipBaseDic[equip_id];
  return row ? GetItemIcon(row) : "";
}

std::string GetBufferIcon(const Ref<entity::BufferBase>& bbase) {
  // The number is padded to three digits: 7 gives "icon_buff_24010007".
  return Format("icon_buff_24010{0:D3}", bbase->pic_id);
}

std::string GetRetinueIcon(const Ref<entity::RetinueBase>& bbase) { return Format("icon_shicong{0}", bbase->pic_id); }

std::string GetRuneIcon(const Ref<entity::RuneBase>& info) {
  // An icon named in the table wins over the name made from the id.
  return info->icon.empty() ? Format("icon_fuwen_{0}", info->id) : info->icon;
}

std::string GetPeerIcon(const Ref<entity::PeerageBase>& info) { return Format("title_{0}", info->icons); }

std::string GetRoleHeadPic(int headid) {
  const Ref<entity::HeadPortraitBase> head = DB::HeadPortraitBaseMap.Find(headid);
  // An id with no row gets a fixed default head.
  return head ? head->head_path : "head_11101";
}

std::string GetRoleHeadFrame(int gender, int frame_id, int64_t frame_expire) {
  // A frame in force wins over gender. Otherwise 1 and 2 have their own backgrounds, and any other
  // value gets the neutral one, which is in a different atlas.
  if (IsWorn(frame_id, frame_expire)) return Format("common2/role_head{0}", frame_id);
  return gender == 1 ? "common2/bg_head_man" : gender == 2 ? "common2/bg_head_female" : "common/bg_head";
}

std::string GetRoleHeadPin(int pin_id, int64_t pin_expire) {
  return IsWorn(pin_id, pin_expire) ? Format("common2/icon_pin{0}", pin_id) : "";
}

int32_t ChangeResId(int32_t res_id) {
  // 12345 becomes 10000 + 1000 + 345 = 11345. Ids outside 10000 to 99999 come back unchanged.
  return res_id < 10000 || res_id > 99999 ? res_id : res_id / 10000 * 10000 + 1000 + res_id % 1000;
}

}  // namespace dravik::AtlasNameUtils
