#include "features/lineup/zhenrong_info.h"

namespace dravik {

// TODO(lineup): the names, the look-ups and the order.
void ZhenRongHeroInfo::clearHero() {}
std::string ZhenRongDetail::nick() const { return _nick; }
bool ZhenRongDetail::isOther() const { return false; }
int32_t ZhenRongDetail::getLeaderZhenying() const { return 0; }
Array<Ref<ZhenrongEquipInfo>> ZhenRongDetail::AllEquips() const { return {}; }
Ref<ZhenRongDetail> RoleZhenrongInfo::GetZhenrong(int32_t zhenrongid) const { return nullptr; }
Ref<ZhenRongDetail> RoleZhenrongInfo::GetZhenrong(int32_t zhenrongtype, int32_t wanfaid) const { return nullptr; }
bool RoleZhenrongInfo::isEquipUsed(const Ref<entity::ChEquip>& equip) const { return false; }
Array<Ref<ZhenRongDetail>> RoleZhenrongInfo::GetAllZhenrongBuEquip(const Ref<entity::ChEquip>& equip) const {
  return {};
}
void RoleZhenrongInfo::addOneZhenrong(const Ref<ZhenRongDetail>& info) {}
void RoleZhenrongInfo::clearZhenrong() {}
Array<Ref<ZhenRongDetail>> RoleZhenrongInfo::GetNormalZhenronglist() const { return {}; }
void RoleZhenrongInfo::sortZhenrongList() {}

}  // namespace dravik
