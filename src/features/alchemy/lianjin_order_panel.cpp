/*
 * Draws the window in which one recipe is researched or crafted, and turns its button into a
 * request to the server. The recipe's unit costs become price lines, drawn beside the amounts that
 * Held reads, and those same amounts decide whether an order goes out at once, is put to the
 * player as a gold offer, or leads to a material's source. In crafting the shared state is `num`:
 * the count buttons and the typed input change it and then call UpdateUI, which does nothing here,
 * so a crafting window has to override it and draw from there.
 */
#include "features/alchemy/lianjin_order_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/alchemy/alchemy_control.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/widgets/compound/number_input.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/list/rows_in_place.h"

namespace dravik {

namespace {
// Silver and iron stand in the price lines under these two item ids, so one line type serves the
// purse and the bag; Held tells them apart.
constexpr int32_t kSilverItem = 21011501;
constexpr int32_t kIronItem = 21011502;
constexpr std::string_view kCostShortDialog = "alchemy_cost_short";

// Holding exactly the need is enough: 100 held of 100 is green, 99 is red.
const char* LineColor(int64_t held, int64_t need) { return held < need ? "red1" : "green1"; }

// Brings a 64-bit amount into the range of a line's count: 3,000,000,000 becomes 2,147,483,647 and
// a negative amount becomes 0.
int32_t OrderClampToInt(int64_t value) {
  return static_cast<int32_t>(Clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

LianjinOrderPanel::LianjinOrderPanel(std::string tree, Ref<PackBuildings::BuildingsPositionDetail> alchemy_info,
                                     Ref<entity::BuildingsLianJinHouse> data)
    : MyPanel2(Dialog(std::move(tree))),
      alchemy_info(std::move(alchemy_info)),
      data(std::move(data)),
      _model(PluginMM::alchemy->model) {
  // Needs the line that UpdateCreateLine stores on the item; UpdateResearchLine stores none.
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

int64_t LianjinOrderPanel::Held(int32_t equip_id) {
  const entity::Character& purse = *PluginMM::character->model->Character;
  if (equip_id == kSilverItem) return purse.silver;
  if (equip_id == kIronItem) return purse.iron;
  return PluginMM::package->model->GetItemNum(equip_id);
}

// A line shows while its resource costs something, whatever the count of units: a count of none shows it at 0.
Array<Ref<entity::EquipItem>> LianjinOrderPanel::PriceLines(int64_t silver, int64_t iron,
                                                            const Array<std::pair<int32_t, int32_t>>& materials,
                                                            int32_t units) {
  Array<Ref<entity::EquipItem>> lines;
  const auto add = [&](int32_t id, int64_t each) {
    lines.push_back(Make<entity::EquipItem>([&](auto& line) {
      line.equip_id = id;
      // `each` is 64 bits wide, so the product is formed at full width and clamped afterwards; 250
      // silver at 4 units gives 1000.
      line.stack_num = OrderClampToInt(each * units);
    }));
  };
  if (silver > 0) add(kSilverItem, silver);
  if (iron > 0) add(kIronItem, iron);
  for (const auto& [id, count] : materials) add(id, count);
  return lines;
}

Array<Ref<entity::EquipItem>> LianjinOrderPanel::CraftLines(const entity::BuildingsLianJinHouse& data, int32_t num) {
  return PriceLines(data.zhizao_cost_silver, data.zhizao_cost_iron, AlchemyControl::Materials(data), num);
}

// Passes need less held, which goes negative when there is plenty: a need of 500 with 300 held
// passes 200, a need of 300 with 500 held passes -200.
AlchemyGoldOffer LianjinOrderPanel::OfferFor(int64_t silver_need, int64_t iron_need) {
  return AlchemyGoldOffer::For(silver_need - Held(kSilverItem), iron_need - Held(kIronItem));
}

int32_t LianjinOrderPanel::PositionId() const { return alchemy_info->position_id; }
int32_t LianjinOrderPanel::BaseId() const { return alchemy_info->buildings_base_id.value_or(0); }

void LianjinOrderPanel::DrawHead(int32_t equip_id) {
  SetRawImage("item_info/builiding_info/icon", AtlasNameUtils::GetEquipIcon(equip_id));
  SetText("item_info/builiding_info/number", PluginMM::package->model->GetItemNum(equip_id));
}

// A product that the tables lack (its look-up logs it) has no name or description; its price and time still show.
void LianjinOrderPanel::DrawProduct() {
  const Ref<entity::EquipBase>& product = DB::EquipBaseDic[data->equip_id];
  SetText("title/Text", product ? product->title : std::string());
  DrawHead(data->equip_id);
  SetText("state1", product ? product->intro : std::string());
}

void LianjinOrderPanel::DrawResearch() {
  DrawProduct();
  // Research is priced in silver and iron for a single unit, hence the empty material list.
  DrawRowsInPlace(*_lines.get(), PriceLines(data->yanjiu_cost_silver, data->yanjiu_cost_iron, {}),
                  {this, &LianjinOrderPanel::UpdateResearchLine});
  SetText("times", LangUtils::GetTimeStr(data->yanjiu_need_cd));
  mygui_ext::SetActive(_input.get(), false);
  SetText("btn_forge/Text", Lang::GetString("alchemy_research"));
}

void LianjinOrderPanel::UpdateResearchLine(Weak<SceneObject> item, Ref<entity::EquipItem> line) {
  const int64_t held = Held(line->equip_id);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetEquipIcon(line->equip_id));
  mygui_ext::SetText(item, "number",
                     Format("<color={0}>{1}</color>/{2}", LineColor(held, line->stack_num), line->stack_num, held));
}

void LianjinOrderPanel::Research() {
  // Copied out so that `send` captures plain values and not the window, since it may run later,
  // from the answer to the gold question.
  const int32_t position = PositionId();
  const int32_t base_id = BaseId();
  const int32_t equip_id = data->equip_id;
  const auto send = [position, base_id, equip_id] {
    PluginMM::alchemy->model->SendC2M_LIAN_JIN_HOUSE_YANJIU(position, base_id, equip_id);
  };
  const AlchemyGoldOffer offer = OfferFor(data->yanjiu_cost_silver, data->yanjiu_cost_iron);
  if (offer.kind == 0) return send();
  AlchemyControl::AskGold(offer, std::string(kCostShortDialog), Unowned(send));
}

void LianjinOrderPanel::DrawCreate(const std::string& button_key) {
  // While this is set, TakeTypedCount ignores changes that the input reports, so setting the
  // limits and the value below cannot overwrite `num` or start another redraw. The earlier value
  // is restored at the end, so a nested draw does not lift the guard of the outer one.
  const bool drawing = std::exchange(_drawing, true);
  DrawProduct();
  DrawRowsInPlace(*_lines.get(), CraftLines(*data, num), {this, &LianjinOrderPanel::UpdateCreateLine});
  // Widened before multiplying, since a long time and a large count can pass 32 bits.
  SetText("times", LangUtils::GetTimeStr(int64_t{data->zhizao_need_cd} * num));
  // The ceiling is not what the purse can pay: a larger typed count is accepted, and Order deals
  // with the shortage.
  _input->SetMaxValue(std::numeric_limits<int32_t>::max());
  // A typed count below none is none, which orders nothing.
  _input->SetMinValue(0);
  _input->set_value(num);
  SetText("btn_forge/Text", Lang::GetString(button_key));
  _drawing = drawing;
}

void LianjinOrderPanel::TakeTypedCount() {
  if (_drawing) return;
  num = _input->value();
  UpdateUI();
}

void LianjinOrderPanel::UpdateCreateLine(Weak<SceneObject> item, Ref<entity::EquipItem> line) {
  mygui_ext::SetData(item, line);
  const int64_t held = Held(line->equip_id);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetEquipIcon(line->equip_id));
  mygui_ext::SetText(item, "number",
                     Format("<color={0}>{1}</color>/{2}", LineColor(held, line->stack_num), LangUtils::GetNumStr(held),
                            LangUtils::GetNumStr(line->stack_num)));
}

void LianjinOrderPanel::ClickCraftingButtons() {
  ClickOn("btn_add", &LianjinOrderPanel::AddOne);
  ClickOn("btn_addten", &LianjinOrderPanel::AddTen);
  ClickOn("btn_del", &LianjinOrderPanel::TakeOne);
  ClickOn("btn_delten", &LianjinOrderPanel::TakeTen);
  ClickOn("btn_forge", &LianjinOrderPanel::Order);
}

// Only the crafting windows keep their lines on the items.
void LianjinOrderPanel::AddOne() {
  // Raised before the check because the message is given the count that was wanted. With 5
  // affordable, a click at 4 gives 5; a click at 5 tries 6, reports it and goes back to 5.
  ++num;
  if (AlchemyControl::CalculateMaxCreateNumber(data) < num) {
    AlchemyControl::CheckOverMaxCreateNumber(data, num, alchemy_info);
    --num;
  } else {
    UpdateUI();
  }
}

void LianjinOrderPanel::AddTen() {
  num += 10;
  // With 25 affordable, a click at 10 gives 20, a click at 18 stops at 25, and a click at 25
  // reaches 35, is reported and returns to 25.
  const int64_t affordable = AlchemyControl::CalculateMaxCreateNumber(data);
  if (affordable >= num) {
    UpdateUI();
  } else if (num >= affordable + 10) {
    // The count stood at or above what can be paid before the click.
    AlchemyControl::CheckOverMaxCreateNumber(data, num, alchemy_info);
    num -= 10;
  } else {
    // The affordable count lies above the old count and below the new one here, so the cast loses
    // nothing and the click still adds units.
    num = static_cast<int32_t>(affordable);
    UpdateUI();
  }
}

void LianjinOrderPanel::TakeOne() { TakeOff(1); }
void LianjinOrderPanel::TakeTen() { TakeOff(10); }

void LianjinOrderPanel::TakeOff(int32_t units) {
  // Ten off 8 leaves 1, and a typed count of 0 also comes up to 1.
  num = std::max(1, num - units);
  UpdateUI();
}

void LianjinOrderPanel::Order() {
  // Fixed now, so that a later yes to the gold question orders the count that was priced.
  const int32_t units = num;
  // Materials come before the gold offer because that offer covers silver and iron alone. The
  // first short one ends the order: at 3 a unit, 5 units need 15, and 14 held leads to its source.
  // A count of 0 is tested as one unit.
  for (const auto& [id, count] : AlchemyControl::Materials(*data)) {
    if (PluginMM::package->model->GetItemNum(id) < int64_t{count} * std::max(units, 1)) {
      return ShowMaterialSource(id);
    }
  }
  const int32_t position = PositionId();
  const int32_t base_id = BaseId();
  const int32_t equip_id = data->equip_id;
  const auto send = [position, base_id, equip_id, units] {
    PluginMM::alchemy->model->SendC2M_LIAN_JIN_HOUSE_ZHIZAO(position, base_id, equip_id, units);
  };
  const AlchemyGoldOffer offer =
      OfferFor(int64_t{data->zhizao_cost_silver} * units, int64_t{data->zhizao_cost_iron} * units);
  if (offer.kind == 0) return send();
  AlchemyControl::AskGold(offer, std::string(kCostShortDialog), Unowned(send));
}

}  // namespace dravik
