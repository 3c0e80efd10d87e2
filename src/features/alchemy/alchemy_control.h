#pragma once

#include "core/module/module.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsLianJinHouse;
}
namespace PackGetHero {
struct GetOneHero;
}

// TODO(alchemy): the alchemy house's and the daxue's work and their windows.
class AlchemyControl : public Control {
 public:
  /// Shows what an alchemy house gave.
  void FetchAlchemyAward(int equip_id, int num) {}
  /// Ends the daxue's collection and shows its heroes.
  void FetchDaxueAward(const SharedArray<Ref<PackGetHero::GetOneHero>>& data) {}
  /// Collects a finished research.
  void SendResearch(const Ref<PackBuildings::BuildingsLianJinHouse>& alchemy_info, int equip_id) {}
  /// 1 while the daxue's heroes are being shown; the card flip makes it 2 when it closes.
  int32_t CollectStatus = 0;
};

}  // namespace dravik
