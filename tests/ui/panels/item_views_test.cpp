// The cell templates of the stage helpers, filled on a sheet of samples.

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "features/campaign/tollgate_utils.h"
#include "features/hero/hero_control.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/lineup/zhenrong_info.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/widgets/effects/clip_slider.h"

namespace dravik {
namespace {

constexpr int32_t kSilver = 21011501;
constexpr int32_t kIron = 21011502;
constexpr int32_t kFruit = 21010115;

Ref<entity::EquipItem> Item(int32_t id, int64_t count) {
  return Make<entity::EquipItem>([&](auto& r) {
    r.equip_id = id;
    r.stack_num = count;
  });
}

class ItemViewSamples : public MyPanel2 {
 public:
  ItemViewSamples() : MyPanel2({.tree = "item_view_samples", .mode = ShowMode::Modal}) {}

  Weak<SceneObject> Cell(std::string_view name) const { return FindChild(name); }

 private:
  void OnShow() override {
    auto role = New<entity::Character>();
    role->silver = 100'000;
    role->max_silver = 100'000;
    role->iron = 40;
    role->max_iron = 100;
    role->fruit_capacity = 1000;
    PluginMM::character->model->Character = role;
    // Silver at its cap shows "full"; iron below it, a blue bar.
    TollgateUtils::UpdateEquipItemV3(Cell("reward1"), Item(kSilver, 2500));
    TollgateUtils::UpdateRate(Cell("reward1"), Item(kSilver, 2500));
    TollgateUtils::UpdateEquipItemV2(Cell("reward2"), Item(kFruit, 120));
    TollgateUtils::UpdateRate(Cell("reward2"), Item(kFruit, 120));
    TollgateUtils::UpdateEquipItemV3(Cell("reward3"), Item(kIron, 30));
    TollgateUtils::UpdateRate(Cell("reward3"), Item(kIron, 30));
    TollgateUtils::UpdateEquipItemV2WithBorder(Cell("reward4"), Item(22010301, 1));
    TollgateUtils::UpdateEquipItem(Cell("reward5"), Item(kFruit, 12));
    TollgateUtils::UpdateEquipItem(Cell("reward6"), Item(22010104, 1));
    const auto hero = PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([](auto& d) {
      d.ch_hero_id = 1;
      d.hero_id = 10101;
      d.level = 12;
      d.star_level = 2;
    }));
    const auto filled = New<ZhenRongHeroInfo>();
    filled->ch_hero = hero;
    TollgateUtils::UpdateTollgateHero(Cell("hero1"), filled, 1);
    const auto empty = New<ZhenRongHeroInfo>();
    empty->hero_index = 1;
    TollgateUtils::UpdateTollgateHero(Cell("hero2"), empty, 2);
    TollgateUtils::UpdateTollgateHero(Cell("hero3"), nullptr, 3);
  }
};

}  // namespace

PANEL_ROW(ItemViewSamples) { return ShowNew<ItemViewSamples>(); }

}  // namespace dravik
