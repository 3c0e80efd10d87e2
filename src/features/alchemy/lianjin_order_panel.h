#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class AlchemyModel;
class List;
class NumberInput;
struct AlchemyGoldOffer;
namespace entity {
struct BuildingsLianJinHouse;
struct EquipBase;
struct EquipItem;
}  // namespace entity
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The window that starts work on one recipe: its product, the price beside what the player holds, and the time.
/// Research orders it once; crafting orders a number of units. Any answer to its kind of request closes it.
class LianjinOrderPanel : public MyPanel2 {
 public:
  LianjinOrderPanel(std::string tree, Ref<PackBuildings::BuildingsPositionDetail> alchemy_info,
                    Ref<entity::BuildingsLianJinHouse> data);

  /// The amount of a price line that the player holds: silver and iron from the purse, the rest from the bag.
  static int64_t Held(int32_t equip_id);
  /// What `num` units of the recipe cost: silver, iron and each material, those that cost nothing left out.
  static Array<Ref<entity::EquipItem>> CraftLines(const entity::BuildingsLianJinHouse& data, int32_t num);
  /// Gold for what the silver and iron needs lack; kind 0 when nothing is short.
  static AlchemyGoldOffer OfferFor(int64_t silver_need, int64_t iron_need);

  const Ref<PackBuildings::BuildingsPositionDetail> alchemy_info;
  const Ref<entity::BuildingsLianJinHouse> data;
  /// Units to order, in a crafting window.
  int32_t num = 1;

 protected:
  /// The price lines of `units` at these costs of one: silver, iron and materials, a resource that costs nothing left
  /// out.
  static Array<Ref<entity::EquipItem>> PriceLines(int64_t silver, int64_t iron,
                                                  const Array<std::pair<int32_t, int32_t>>& materials,
                                                  int32_t units = 1);
  int32_t PositionId() const;
  int32_t BaseId() const;

  /// The product's picture, and the count held where the window shows one.
  virtual void DrawHead(int32_t equip_id);
  /// The product's name, picture and description.
  void DrawProduct();

  // Research.
  /// The product, the research price and time, and the button's text.
  void DrawResearch();
  /// Need before held, in plain numbers.
  void UpdateResearchLine(Weak<SceneObject> item, Ref<entity::EquipItem> line);
  /// Starts the research, or offers gold for what is short first.
  void Research();

  // Crafting.
  /// The product, the price and time of `num` units, and the button's text.
  void DrawCreate(const std::string& button_key);
  /// Held before need, the line kept on its item for a tap.
  void UpdateCreateLine(Weak<SceneObject> item, Ref<entity::EquipItem> line);
  /// The count typed into "input_bar" becomes `num`, unchecked, and the window redraws; the window's own drawing of the
  /// count is no typing.
  void TakeTypedCount();
  /// From a crafting window's constructor: the count buttons and the order.
  void ClickCraftingButtons();
  /// A tap on a price line that keeps its line shows the item's tip.
  /// A unit more, unless the purse cannot pay for it, which is then said.
  void AddOne();
  /// Ten more, or as many as the purse pays for, or what is said when it pays for no more.
  void AddTen();
  void TakeOne();
  void TakeTen();
  /// Never below one unit.
  void TakeOff(int32_t units);
  /// Orders `num` units: a short material goes to its source, short silver or iron is offered for gold first.
  void Order();
  /// A material that `num` units lack.
  virtual void ShowMaterialSource(int32_t material_id) = 0;
  /// Redraws the crafting window.
  virtual void UpdateUI() {}

  Ref<AlchemyModel> _model;
  bool _drawing = false;

 private:
  Node<List> _lines{this, "condition_info/scroll/list"};
  /// The count of a crafting order; hidden in a research window, which shares the layout.
  Node<NumberInput> _input{this, "input_bar"};
};

}  // namespace dravik
