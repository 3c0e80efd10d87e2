/*
 * Shows three read-only dialogs of the alchemy house: a recipe's product with its unit price, the
 * result of a research or a crafting, and the materials an order needs beside those held. The
 * first and the last take their lines from LianjinOrderPanel::CraftLines and draw them with
 * DrawRowsInPlace, which calls back once for each row. Nothing here sends a request, and the one
 * way back to the opener is the short list's callback, run on hiding.
 */
#include "features/alchemy/house/alchemy_tips_panels.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/alchemy/lianjin_order_panel.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/partical_def.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"

namespace dravik {

namespace {
constexpr float kEffectSeconds = 3;
}  // namespace

AlchemyTipsPanel::AlchemyTipsPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                   const Ref<entity::BuildingsLianJinHouse>& data)
    : MyPanel2({.tree = "alchemy_item_tips", .background = BackgroundMode::SolidColor, .closes_on = {CompId::OUTSIDE}}),
      data(data),
      alchemy_info(alchemy_info) {
  // Finds the tapped line by the EquipItem that UpdateEquips attaches to its row, so the type here
  // and the one attached there must stay the same.
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

Ref<AlchemyTipsPanel> AlchemyTipsPanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                  const Ref<entity::BuildingsLianJinHouse>& data) {
  return ShowNew<AlchemyTipsPanel>(alchemy_info, data);
}

// The product, and the price of one unit. A product that the tables lack (its look-up logs it) shows an empty box,
// no name and no description, and its price.
void AlchemyTipsPanel::UpdateUI() {
  const Ref<entity::EquipBase>& product = DB::EquipBaseDic[data->equip_id];
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = product;
  ItemUtils::UpdateItemBoxBase(_box, box);
  SetText("topbox/name", product ? product->title : std::string());
  SetText("content", product ? product->intro : std::string());
  // A count of 1 gives the price of a single unit, whatever the player has on order.
  DrawRowsInPlace(*_price.get(), LianjinOrderPanel::CraftLines(*data, 1), {this, &AlchemyTipsPanel::UpdateEquips});
  // Comes last, after the texts and the price rows are in, so that the layout is worked out from
  // their new sizes.
  if (const auto layout = sceneObject()->GetComponentInChildren<VerticalLayoutGroup>()) layout->SetDirty();
}

void AlchemyTipsPanel::UpdateEquips(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  // Without this the row would still be drawn, but a tap on it would have no item to show a tip
  // for.
  mygui_ext::SetData(item, data);
  TollgateUtils::UpdateEquipItemV2(item, data);
}

// The values are const, so one panel shows one result, and a further result needs a new panel.
AlchemyMessagePanel::AlchemyMessagePanel(int32_t equip_id, int32_t type, int32_t num)
    : MyPanel2({.tree = "alchemy_message_panel", .mode = ShowMode::Modal, .closes_on = {"btn_ok"}}),
      equip_id(equip_id),
      type(type),
      num(num) {}

Ref<AlchemyMessagePanel> AlchemyMessagePanel::ShowPanel(int32_t equip_id, int32_t type, int32_t num) {
  return ShowNew<AlchemyMessagePanel>(equip_id, type, num);
}

// Runs on showing and not on refresh, so a redraw does not repeat the effect.
void AlchemyMessagePanel::OnShow() {
  BaseMM::partical->PlayOnceEffect(ParticalDef::ID_ALCHEMY_COMPLETE, _item->transform(), {}, kEffectSeconds);
}

// The product comes from the server: one that the tables lack (its look-up logs it) shows no picture and no name, and
// the result's count and text.
void AlchemyMessagePanel::OnRefresh() {
  const Ref<entity::EquipBase>& product = DB::EquipBaseDic[equip_id];
  SetRawImage("item/icon", AtlasNameUtils::GetEquipIcon(equip_id));
  // The count belongs to kCrafted alone, while the text below tests for kResearch. Type 1 with num
  // 5 shows "x5" and the crafting text, type 0 shows the research text without a count, and any
  // other type shows the crafting text without a count.
  SetActive("item/number", type == kCrafted);
  if (type == kCrafted) SetText("item/number", Format("x{0}", num));
  SetText("name", product ? product->title : std::string());
  SetText("Text", Lang::GetString(type != kResearch ? "alchemy_create_message" : "alchemy_research_message"));
}

// The lines must arrive with stack_num already holding the need of the whole order, since the
// panel only compares it with what is held and multiplies nothing.
AlchemyMaterialShortPanel::AlchemyMaterialShortPanel(const Array<Ref<entity::EquipItem>>& equipItems,
                                                     const Action<>& callback)
    : MyPanel2(Dialog("alchemy_material_short_panel", {.closes_on = {"btn_ok"}})),
      callback(callback),
      equipItems(equipItems) {}

Ref<AlchemyMaterialShortPanel> AlchemyMaterialShortPanel::ShowPanel(const Array<Ref<entity::EquipItem>>& equipItems,
                                                                    const Action<>& callback) {
  return ShowNew<AlchemyMaterialShortPanel>(equipItems, callback);
}

void AlchemyMaterialShortPanel::OnRefresh() {
  DrawRowsInPlace(*_list.get(), equipItems, {this, &AlchemyMaterialShortPanel::UpdateEquip});
}

// Need before held, the need red while the player holds less.
void AlchemyMaterialShortPanel::UpdateEquip(Weak<SceneObject> go, Ref<entity::EquipItem> data) {
  // Read at each draw and not kept with the line, so a refresh picks up materials gained while the
  // panel is open.
  const int64_t held = LianjinOrderPanel::Held(data->equip_id);
  mygui_ext::SetRawImage(go, "icon", AtlasNameUtils::GetEquipIcon(data->equip_id));
  // Holding exactly the need is enough: a need of 10 reads 10/9 in red with 9 held, and 10/10 in
  // green with 10.
  mygui_ext::SetText(go, "number",
                     Format(held < data->stack_num ? "<color=red>{0}</color>/{1}" : "<color=green1>{0}</color>/{1}",
                            data->stack_num, held));
}

void AlchemyMaterialShortPanel::OnHide() {
  // The callback may be empty, as it is when AlchemyMainPanel opens the panel, so it is tested
  // before the call.
  if (callback) callback();
}

}  // namespace dravik
