#include "features/lineup/zhenrong_model.h"

#include "features/lineup/zhenrong_messages.h"

namespace dravik {

// TODO(lineup): the requests, the replies, the conversions and the red flags.
void ZhenrongModel::SendReq() {}
void ZhenrongModel::SendChangeName(int32_t id, std::string_view name) {}
void ZhenrongModel::SendExtend() {}
void ZhenrongModel::SendChange(const Ref<ZhenRongDetail>& info) {}
void ZhenrongModel::SendSetDefence(int32_t zhenrongid, int32_t wanfaid, const Ref<ZhenRongDetail>& info) {}
void ZhenrongModel::SendSetAttack(int32_t zhenrongid, int32_t wanfaid) {}
void ZhenrongModel::SendAddZhenrong(const Ref<ZhenRongDetail>& info) {}
void ZhenrongModel::SendUnbindEquip(const Array<int32_t>& equiplist) {}
Ref<ZhenRongDetail> ZhenrongModel::updateZhenrongInfo(const Ref<PackZhenRong::ZhenRongDetail>& info,
                                                      const Ref<ZhenRongDetail>& oldinfo,
                                                      const std::string& unique_key) {
  return oldinfo;
}
Ref<PackZhenRong::ZhenRongDetail> ZhenrongModel::GetZhenrongSendData(const Ref<ZhenRongDetail>& info) const {
  return nullptr;
}
Ref<ZhenRongDetail> ZhenrongModel::AddZhenrong(const Ref<PackZhenRong::ZhenRongDetail>& data) { return nullptr; }
Ref<ZhenRongDetail> ZhenrongModel::GetZherongCopy(const Ref<ZhenRongDetail>& info) const { return nullptr; }
Array<Ref<ZhenRongDetail>> ZhenrongModel::GetZhenrongListCopy() const { return {}; }
Ref<ZhenRongDetail> ZhenrongModel::GetDefaultZhenrong(int32_t wanfaid, bool emptyhero) { return nullptr; }
bool ZhenrongModel::IsValid(const Ref<ZhenRongDetail>& info) { return false; }
bool ZhenrongModel::HaveHero(const Ref<ZhenRongDetail>& info) { return false; }
int32_t ZhenrongModel::GetHeroInZhenRongPos(int32_t chheroid) const { return 0; }
bool ZhenrongModel::HaveEquipOk(const Array<Ref<PackChItemPackage::ItemPackage>>& freeequiplist, int32_t equipindex,
                                const Ref<ZhenRongHeroInfo>& heroinfo, int32_t Wanfaid,
                                const Ref<Object>& Params) const {
  return false;
}
void ZhenrongModel::updateRedflag() {}
void ZhenrongModel::updateEquipRedFlag(const Ref<ZhenRongDetail>& curteaminfo) {}
void ZhenrongModel::ClearEquipBetterFlag(const Ref<ZhenRongDetail>& curteaminfo,
                                         const Ref<ZhenrongEquipInfo>& clickEquip) {}
void ZhenrongModel::OnAppInit() {}
void ZhenrongModel::OnRestart() {}

}  // namespace dravik
