/*
 * Runs the draw screen of one equipment pool: a carousel of preview pieces, two draw buttons and a
 * stamp counter. A caller sets PoolID through OpenWith before the showing; OnShow turns it into
 * the pool and its piece list, and OnRefresh draws from those. The carousel routine only scrolls
 * the list, and OnScrollStop then moves the selection, so swipes and automatic turns share one
 * path. The buttons show the cached ticket count, while a draw reads the count afresh and sends
 * its request through the model, after a confirmation when diamonds or a part payment in tickets
 * is involved.
 */
#include "features/summon/screens/equip_summon_panel.h"

#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/hero_defs.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/scene.h"
#include "data/entity/store/summon.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/tips_utils.h"
#include "features/equip/equip_utils.h"
#include "features/hero/utils/attrib_utils.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/screens/summon_carousel.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/camera/camera_control.h"
#include "ui/common/consume/consume_panels.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/layout/layout_group.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/time/time_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {

namespace {

constexpr int32_t kCarouselLoop = 404293;
// Item id handed to the two-cost confirmation in SummonTen, so that diamonds can stand there
// beside the ticket item.
constexpr int32_t kDiamondItem = 21011702;
// Seconds that the carousel rests before it turns. The routine and OnScrollStop both add it to
// `_next_move_time`, so a swipe restarts the full pause.
constexpr float kMoveSeconds = 5;
constexpr std::string_view kNoPayment = "error! can not use equip, can not use gold";

// Without a character the balance is 0, so a draw with a diamond price leads to the mall instead
// of reading a null.
int64_t Diamonds() {
  const auto& character = PluginMM::character->model->Character;
  return character ? character->gold : 0;
}

void Tip(std::string text) { BaseMM::notice->ShowTip(std::move(text)); }

}  // namespace

EquipSummonPanel::EquipSummonPanel() : MyPanel2({.tree = "equip_summon_panel"}) {
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(MoneyMask::Gold);
  // The events redraw just the buttons or the stamp counter. The piece list is left as OnShow
  // built it, so an update from the server does not disturb the carousel.
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate, &EquipSummonPanel::UpdateUseEquipItem);
  RefreshOn(PluginMM::equip_summon->model->EventBaseInfoUpdate, &EquipSummonPanel::UpdateHornor);
  RefreshOn(PluginMM::hero_summon->model->EventPoolStampUpdate, &EquipSummonPanel::UpdateStamp);
  // Each click takes its turn, one a second, the close's too, on the key that the hero screens share: a close tapped
  // within a second of a draw is dropped, as on the hero screens.
  const auto in_turn = [this](void (EquipSummonPanel::*method)()) {
    return InSummonClickTurn(this, Action<>{this, method});
  };
  ClickOn("btn_exit", in_turn(&EquipSummonPanel::PlayHide));
  ClickOn("btn_help", in_turn(&EquipSummonPanel::OpenRatios));
  ClickOn("button_one", in_turn(&EquipSummonPanel::DrawOne));
  ClickOn("button_ten", in_turn(&EquipSummonPanel::DrawTen));
  ClickOn("btn_stamp", in_turn(&EquipSummonPanel::OpenStamps));
}

// Tickets pay whole single draws first, and the diamonds make up what is left of the ten-draw
// price. With 1 ticket a draw, 3 tickets held, 300 diamonds for one draw and 2700 for ten, it
// gives 3 draws, 3 tickets and a rest of 2700 - 3 * 300 = 1800.
EquipSummonPanel::TenCost EquipSummonPanel::SplitTen(const EquipPool& pool, int64_t tickets) {
  TenCost cost;
  // A price from the tables below 1 would divide by zero, or pay draws with nothing: it pays none. Ten draws are the
  // most that tickets can pay: a ten-draw priced above ten single ones in tickets would otherwise send more than ten.
  const int64_t per_draw = pool.equip_num_for_1;
  cost.ticket_draws = per_draw >= 1 ? static_cast<int32_t>(std::min<int64_t>(Divide(tickets, per_draw), 10)) : 0;
  cost.tickets = cost.ticket_draws * per_draw;
  // The rest can reach 0 or fall below it, because the ten-draw price may be lower than ten single
  // ones: 9 draws at 300 already cover 2700. SummonTen reads a rest below 1 as paid by tickets
  // alone.
  cost.rest = pool.gold_num_for_10 - int64_t{cost.ticket_draws} * pool.gold_num_for_1;
  return cost;
}

// Percentage saved against ten single draws, in whole numbers: for 300 and 2700 it is (300000 -
// 270000) / 3000 = 10. The guard keeps the divisor `10 * g1` above zero.
int32_t EquipSummonPanel::Discount(const EquipPool& pool) {
  const int32_t g1 = pool.gold_num_for_1;
  if (g1 < 1) return 0;
  return Divide(1000 * g1 - 100 * pool.gold_num_for_10, 10 * g1);
}

void EquipSummonPanel::OnInit() {
  _equip_items_list = FindChild<List>("equip_list");
  _scroll_rect = FindChild<ScrollRect>("equip_scroll");
  SetActive("times", false);
}

// The order matters: the pool must be found and checked before the pieces are gathered and the
// carousel starts. A PoolID of 0 closes the screen silently, while another id that has no pool
// also shows a tip.
void EquipSummonPanel::OnShow() {
  PluginMM::equip_summon->SetWaitingResult(false);
  // No real count is -1, so the first UpdateUseEquipItem of a showing sees a change and draws the
  // buttons, even when this pool's count equals that of the pool shown before.
  _equip_num = -1;
  if (const auto& camera = PluginMM::camera->UICameraHigh()) camera->set_enabled(true);
  if (PoolID == 0) return Hide();
  _equip_pool = PluginMM::equip_summon->model->GetSummonPool(PoolID);
  // A listed pool without its row has no title nor stamp card to draw: it is refused as an unknown one.
  if (PoolID < 1 || !_equip_pool || !DB::EquipPoolMap.HasKey(PoolID)) {
    Tip(Format("hero pool null, id {0}", PoolID));
    return Hide();
  }
  _equip_data_list.clear();
  for (const auto& row : DB::EquipPoolEquipsList) {
    // The pieces keep the order of the table, and `_current_select_index` counts in that order.
    // Rows not marked for preview are left out of the carousel.
    if (row->equip_pool_id == PoolID && row->is_preview == 1) _equip_data_list.push_back(row);
  }
  _current_select_index = 0;
  StartTask("AutoSelectNext", _AutoSelectNext());
  PluginMM::mainCity->StopMainCitySound();
}

// Repeats OnShow's check, so that a refresh of a refused pool does not reach the title lookup. The
// list is filled before CentreTheEnds, which measures the first card and does nothing on an empty
// list.
void EquipSummonPanel::OnRefresh() {
  if (PoolID < 1 || !_equip_pool || !DB::EquipPoolMap.HasKey(PoolID)) return;
  SetText("title/Text", DB::EquipPoolMap[PoolID]->title_text);
  if (_equip_items_list) _equip_items_list->UpdateItems(_equip_data_list, {this, &EquipSummonPanel::OnInitEquip});
  CentreTheEnds();
  UpdateSelection();
  mygui_ext::SetText(_btn_one.get(), "Text", Lang::GetString("summon_btn_zh"));
  mygui_ext::SetText(_btn_ten.get(), "Text", Lang::GetString("summon_btn_zh_ten"));
  // Redraws the buttons only if the ticket count has changed since the last look; a changed price
  // or pool state arrives through UpdateHornor.
  UpdateUseEquipItem();
  UpdateStamp();
}

// Emptying the list also stills the carousel: the routine finds fewer than two pieces and moves
// nothing, and UpdateSelection finds its index out of range. The town's music comes back only in a
// scene of sort 1, since the screen may close elsewhere.
void EquipSummonPanel::OnHide() {
  _equip_data_list.clear();
  const auto& scene = PluginMM::scene->model->SceneBase;
  if (scene && scene->scene_sort_id == 1) PluginMM::mainCity->PlayMainCitySound();
}

void EquipSummonPanel::OnInitEquip(const Weak<SceneObject>& item, const Ref<entity::EquipPoolEquips>& row) {
  // The row is stored on the card because OnScrollStop reads it back from the nearest card to
  // learn which piece is in the centre.
  mygui_ext::SetData(item, row);
  mygui_ext::SetRawImage(item, "icon", AtlasNameUtils::GetEquipIcon(row->equip_id));
  if (const auto icon = mygui_ext::FindChild(item, "icon")) {
    BaseMM::partical->PlayLoopEffect(kCarouselLoop, icon->transform());
  }
}

void EquipSummonPanel::CentreTheEnds() {
  // The carousel runs from edge to edge of a screen whose width varies, so its side margins are set here: half the
  // view less half a card, so that the first and the last piece can come to the centre. Without them the view
  // stopped short of either end, the card nearest its centre was never the first nor the last, and the swing stuck
  // one short of the last piece and never turned back.
  if (!_equip_items_list || !_scroll_rect || _equip_items_list->ItemCount() == 0) return;
  const Weak<LayoutGroup> group = _equip_items_list->GetComponent<LayoutGroup>();
  if (!group) return;
  const float view = _scroll_rect->rectTransform()->Size().x;
  const float card = _equip_items_list->GetItem(0)->rectTransform()->Size().x;
  RectOffset padding = group->padding();
  // A view 1000 wide with cards of 200 gets 400 on either side. A card wider than the view would
  // give a negative margin, which is held at 0.
  padding.left = padding.right = std::max(0, static_cast<int32_t>((view - card) / 2));
  group->set_padding(padding);
}

// Draws the name, quality and effects of the piece at `_current_select_index`. An index outside
// the list, or a piece without a base row, leaves those fields as they were.
void EquipSummonPanel::UpdateSelection() {
  SetText("Tect2", "");
  if (_current_select_index < 0 || _current_select_index >= _equip_data_list.size()) return;
  const int32_t equip_id = _equip_data_list[_current_select_index]->equip_id;
  const Ref<entity::EquipBase> row = DB::EquipBaseDic.Find(equip_id);
  if (!row) return;
  SetText("namebox/name", row->title);
  SetSprite("namebox/quality", AtlasNameUtils::GetHeroQualityPic_BIG(row->quality, row->is_legendary == 1));
  std::string effects;
  if (const auto upgrade = EquipUtils::GetEquipUpgradeInfo(1, equip_id)) {
    effects =
        AttribUtils::FormatEffectStr_Color(upgrade->effect_values, upgrade->effect_values, ":", "green1", true, true) +
        "\n" + AttribUtils::GetBufferStr(upgrade->buffer_ids, "\n");
  }
  // Set even when no upgrade row was found, so that the effects of the piece shown before do not
  // stay under the new name.
  SetText("Tect1", effects);
}

// The one place where scrolling changes the selection. While a finger still drags, nothing is
// settled, so neither the pause nor the index is touched.
void EquipSummonPanel::OnScrollStop(const std::string& id) {
  if (!_scroll_rect || _scroll_rect->IsDraging()) return;
  _next_move_time = TweenUtils::GetTimeNow(true) + kMoveSeconds;
  const auto nearest = _scroll_rect->GetNearestSnapItem();
  const auto row = nearest ? mygui_ext::FindData<entity::EquipPoolEquips>(nearest->sceneObject()) : nullptr;
  // A card without a row, or one whose row has left the list, gives -1 and keeps the selection.
  // The same piece again is skipped too, which saves a redraw.
  const int index = row ? _equip_data_list.IndexOf(row) : -1;
  if (index >= 0 && index != _current_select_index) {
    _current_select_index = index;
    UpdateSelection();
  }
}

// Swings back and forth over the pieces: with three, the selection goes 0, 1, 2, 1, 0. It looks at
// the clock once a frame step and runs until its task is stopped.
Routine EquipSummonPanel::_AutoSelectNext() {
  _next_move_time = TweenUtils::GetTimeNow(true) + kMoveSeconds;
  _auto_move_forward = true;
  while (true) {
    co_yield 0;
    const float now = TweenUtils::GetTimeNow(true);
    if (now <= _next_move_time) continue;
    // Set before the checks below, so a list with nothing to turn waits another pause as well.
    _next_move_time = now + kMoveSeconds;
    const int last = static_cast<int>(_equip_data_list.size()) - 1;
    if (last < 1) continue;
    // The direction flips at an end before the next index is taken. With at least two pieces the
    // two tests cannot both flip it in one pass, so `next` stays inside the list.
    if (_auto_move_forward && _current_select_index >= last) _auto_move_forward = false;
    if (!_auto_move_forward && _current_select_index <= 0) _auto_move_forward = true;
    const int next = _current_select_index + (_auto_move_forward ? 1 : -1);
    // The index is not advanced here. It follows when the scroll comes to rest, so if the move is
    // cut short the next turn starts from the piece that is really in front.
    if (_equip_items_list) _equip_items_list->MoveToItem(Value(_equip_data_list[next]), true, true);
  }
}

void EquipSummonPanel::UpdateUseEquipItem() {
  const int64_t held = PluginMM::equip_summon->GetEquipNum(_equip_pool);
  if (held == _equip_num) return;
  _equip_num = held;
  UpdateButton();
}

void EquipSummonPanel::UpdateHornor() { UpdateButton(); }

// Draws costs, badge and dot from the pool and the cached `_equip_num`, so a caller that knows of
// a new ticket count must store it first, as UpdateUseEquipItem does.
void EquipSummonPanel::UpdateButton() {
  if (!_equip_pool) return;
  const EquipPool& pool = *_equip_pool;
  const std::string ticket_icon = pool.equip_id >= 1 ? AtlasNameUtils::GetEquipIcon(pool.equip_id) : std::string();
  if (pool.equip_id < 1) {
    _equip_price_info->SetActive(false);
  } else {
    _equip_price_info->SetActive(true);
    mygui_ext::SetRawImage(_equip_price_info.get(), "icon", ticket_icon);
    mygui_ext::SetText(_equip_price_info.get(), "number", Format("{0}/{1}", _equip_num, pool.equip_num_for_1));
  }
  // Picks the currency that a button shows. For a price of 10 tickets with 6 held, a pool that
  // takes diamonds shows the diamond price, and one that does not shows a red 10. The ten-draw
  // button shows the full diamond price; the split with tickets appears only in SummonTen's
  // confirmation.
  const auto draw = [&](const Weak<SceneObject>& button, int32_t items, int32_t gold) {
    std::string icon = ticket_icon;
    std::string number = ToText(items);
    if (pool.equip_id < 1 || (_equip_num < items && pool.is_use_gold == 1)) {
      icon = AtlasNameUtils::GetMoShiIcon();
      number = ToText(gold);
    } else if (_equip_num < items) {
      number = Format("<color=red1>{0}</color>", items);
    }
    mygui_ext::SetRawImage(button, "icon", icon);
    mygui_ext::SetText(button, "number", number);
  };
  draw(_btn_one.get(), pool.equip_num_for_1, pool.gold_num_for_1);
  draw(_btn_ten.get(), pool.equip_num_for_10, pool.gold_num_for_10);
  mygui_ext::SetActive(_btn_one.get(), "icon", true);
  mygui_ext::SetActive(_btn_one.get(), "icon_zhegou", false);
  mygui_ext::SetActive(_btn_ten.get(), "icon_zhegou", false);
  if (pool.gold_num_for_1 < 1) {
    mygui_ext::SetActive(_btn_ten.get(), "discount/Text", false);
  } else if (pool.gold_num_for_10 < 10 * pool.gold_num_for_1) {
    // The badge needs a real saving: 2700 against ten draws at 300 shows 10, while 3000 saves
    // nothing and hides it.
    mygui_ext::SetActive(_btn_ten.get(), "discount", true);
    mygui_ext::SetText(_btn_ten.get(), "discount/Text", Lang::GetString("summon_discount", Discount(pool)));
  } else {
    mygui_ext::SetActive(_btn_ten.get(), "discount", false);
  }
  // The dot asks for a ticket item as well as enough of it, as `HasReddot` does for the hall: a pool paid in diamonds
  // alone holds 0 of 0 tickets, and would light its dot for ever.
  if (pool.equip_id >= 1 && _equip_num >= pool.equip_num_for_1) {
    AddFlag("EquipSummonPanel/button_one", -14, -14);
  } else {
    RemoveFlag("EquipSummonPanel/button_one");
  }
}

void EquipSummonPanel::UpdateStamp() {
  const Ref<entity::EquipPool> pool = DB::EquipPoolMap.Find(PoolID);
  const bool has_stamp = pool && pool->is_has_stamp == 1;
  Array<Ref<entity::HeroPoolStamp>> rows;
  for (const auto& row : DB::HeroPoolStampList) {
    // The pool type is tested along with the id, since the same table also serves the stamps of
    // other pool types.
    if (row->pool_id == PoolID && row->pool_type == HeroPoolStampDefs::POOL_TYPE_EQUIP) rows.push_back(row);
  }
  if (!has_stamp || rows.empty()) return SetActive("reward_info", false);
  // The counter shows the first unfinished card in this order, so the sort must come before the
  // loop.
  rows.Sort([](const auto& a, const auto& b) { return a->stamp_order_by < b->stamp_order_by; });
  const auto& kept = PluginMM::hero_summon->model->EquipPoolStampDict;
  const auto found = kept.find(PoolID);
  const auto cards = found == kept.end() ? nullptr : found->second->cards;
  // Starting value for when all cards are full: the last one as complete, such as 10/10. With
  // cards of 5 and 10 rewards, and 5 and 3 stamps on them, the loop passes the first and writes
  // 3/10. A card not begun counts as 0.
  std::string text = Format("{0}/{1}", rows.back()->rewards.size(), rows.back()->rewards.size());
  for (const auto& row : rows) {
    const auto card = cards.Copy().Find([&](const auto& c) { return c->stamp_suite_id == row->id; });
    const int32_t stamps = card ? static_cast<int32_t>(card->stamp_suite_index) : 0;
    if (card && stamps == row->rewards.size()) continue;
    text = Format("{0}/{1}", stamps, row->rewards.size());
    break;
  }
  SetText("reward_info/number", text);
  SetActive("reward_info", true);
}

// Needs a pool, which Draw has checked. Tickets go first and without a confirmation; diamonds
// follow only if the pool takes them, and only after the player agrees.
void EquipSummonPanel::SummonOne() {
  const EquipPool& pool = *_equip_pool;
  const auto& model = PluginMM::equip_summon->model;
  const int64_t tickets = PluginMM::equip_summon->GetEquipNum(_equip_pool);
  if (pool.equip_id < 1 && pool.is_use_gold != 1) return Tip(std::string(kNoPayment));
  if (pool.equip_id >= 1 && tickets >= pool.equip_num_for_1) return model->SummonOne(pool.id, true, false, false);
  if (pool.equip_id >= 1 && pool.is_use_gold != 1) {
    return Tip(Lang::GetString("summon_djslbz", ItemUtils::TitleOf(pool.equip_id)));
  }
  const int64_t diamonds = Diamonds();
  const std::string text =
      BuilderConfig::isShenhe()
          ? Format("你将消费魔石{0}/{1}购买金币2000，额外附赠一次召唤，是否确认购买？", pool.gold_num_for_1, diamonds)
          : Lang::GetString("summon_sfzhxhms", pool.gold_num_for_1);
  if (diamonds < pool.gold_num_for_1) return TipsUtils::GoToMall();
  const int32_t id = pool.id;
  // The callback holds the id alone and not the pool, so it stays valid if the panel closes or
  // changes its pool before the answer.
  CommonConsumePanel::ShowPanel(text, static_cast<int32_t>(diamonds),
                                static_cast<int32_t>(diamonds - pool.gold_num_for_1),
                                Unowned([id] { PluginMM::equip_summon->model->SummonOne(id, false, true, false); }));
}

// Tries the payments in order: all tickets, tickets for some draws with diamonds for the rest,
// then all diamonds. The second argument of the model's SummonTen is the number of draws paid in
// tickets: 10, a part, or 0. Needs a pool, as SummonOne does.
void EquipSummonPanel::SummonTen() {
  const EquipPool& pool = *_equip_pool;
  const auto& model = PluginMM::equip_summon->model;
  const int32_t id = pool.id;
  const int64_t diamonds = Diamonds();
  const int64_t tickets = PluginMM::equip_summon->GetEquipNum(_equip_pool);
  const auto all_diamonds = [&](const std::string& text) {
    if (diamonds < pool.gold_num_for_10) return TipsUtils::GoToMall();
    CommonConsumePanel::ShowPanel(text, static_cast<int32_t>(diamonds),
                                  static_cast<int32_t>(diamonds - pool.gold_num_for_10),
                                  Unowned([id] { PluginMM::equip_summon->model->SummonTen(id, 0); }));
  };
  const std::string review =
      Format("你将消费魔石{0}/{1}购买金币20000，额外附赠一次召唤，是否确认购买？", pool.gold_num_for_10, diamonds);
  if (pool.equip_id < 1) {
    if (pool.is_use_gold != 1) return Tip(std::string(kNoPayment));
    return all_diamonds(Lang::GetString("summon_sfzhxhms", pool.gold_num_for_10));
  }
  if (tickets >= pool.equip_num_for_10) return model->SummonTen(id, 10);
  if (pool.is_use_gold != 1) return Tip(Lang::GetString("summon_djslbz", ItemUtils::TitleOf(pool.equip_id)));
  const TenCost cost = SplitTen(pool, tickets);
  if (cost.ticket_draws < 1) {
    return all_diamonds(BuilderConfig::isShenhe() ? review : Lang::GetString("summon_sfzhxhms", pool.gold_num_for_10));
  }
  const int32_t draws = cost.ticket_draws;
  if (cost.rest < 1) {
    // The text is the hero screens' too, whose {0} lists the tickets spent and {1} a second kind: here the one
    // kind's count and name together, and no second.
    CommonConsumePanel::ShowPanel(
        Lang::GetString("summon_sfzhxhdj", Format("{0} {1} ", cost.tickets, ItemUtils::TitleOf(pool.equip_id)), ""),
        pool.equip_id, static_cast<int32_t>(tickets), static_cast<int32_t>(tickets - cost.tickets),
        Unowned([id, draws] { PluginMM::equip_summon->model->SummonTen(id, draws); }));
    return;
  }
  if (BuilderConfig::isShenhe()) return all_diamonds(review);
  // Only the rest has to be covered here, not the full ten-draw price: with 3 of the draws paid in
  // tickets, 1800 diamonds are enough for a price of 2700.
  if (diamonds < cost.rest) return TipsUtils::GoToMall();
  CommonConsumePanel::ShowPanel(
      Lang::GetString("summon_sfzhxhmshdj", cost.tickets, ItemUtils::TitleOf(pool.equip_id), cost.rest), kDiamondItem,
      static_cast<int32_t>(diamonds), static_cast<int32_t>(diamonds - cost.rest), pool.equip_id,
      static_cast<int32_t>(tickets), static_cast<int32_t>(tickets - cost.tickets),
      Unowned([id, draws] { PluginMM::equip_summon->model->SummonTen(id, draws); }));
}

void EquipSummonPanel::OpenRatios() {
  if (_equip_pool) PluginMM::equip_summon->ShowSummonRatioPanel(_equip_pool->id);
}

// Common entry of both buttons. It refuses a draw until the server's clock reaches the control's
// expiry time, and checks the pool that SummonOne and SummonTen read without a check of their own.
void EquipSummonPanel::Draw(bool ten) {
  if (!_equip_pool) return;
  if (TimeUtils::GetServerTimeSec() < PluginMM::equip_summon->NextSummonExpire())
    return Tip(Lang::GetString("summon_wait"));
  BaseMM::sound->PlayUISound("click");
  ten ? SummonTen() : SummonOne();
}

void EquipSummonPanel::OpenStamps() { HeroSummonStampPanel::ShowPanel(PoolID, HeroPoolStampDefs::POOL_TYPE_EQUIP); }

}  // namespace dravik
