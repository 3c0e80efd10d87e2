#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class AlchemyModel;
namespace entity {
struct BuildingsLianJinHouse;
struct EquipItem;
}  // namespace entity
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The window that starts work on one recipe: its product, the price beside what the player holds, and the time.
/// Research orders it once; crafting orders a number of units. Any answer to its kind of request closes it.
class LianjinOrderPanel : public MyPanel2 {
 public:
  explicit LianjinOrderPanel(std::string tree);

  /// The amount of a price line that the player holds: silver and iron from the purse, the rest from the bag.
  static int64_t Held(int32_t equip_id);

  Ref<PackBuildings::BuildingsPositionDetail> alchemy_info;
  Ref<entity::BuildingsLianJinHouse> data;

 protected:
  /// The price lines of silver, iron and materials, those of zero left out.
  static Array<Ref<entity::EquipItem>> PriceLines(int64_t silver, int64_t iron,
                                                  const Array<std::pair<int32_t, int32_t>>& materials);
  int32_t PositionId() const;
  int32_t BaseId() const;

  Ref<AlchemyModel> _model;
};

}  // namespace dravik
