/*
 * Draws the window of one event as a chain of stages, and sends the player into a fight, a reward
 * claim or a purchase of challenges. Each refresh fetches the event from the model again, works
 * out the order reached, the line-up power and the number of challenges that can be added, and
 * draws from these fields. Drawing attaches the stage to its buttons, and the click handlers read
 * it back from the sender. A fight passes its checks first, then the line-up window, whose
 * callback starts it.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event/event_tollgate_utils.h"
#include "features/activity/event_control.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/star_sign/hero_star_sign_tip_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/shop_utils.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/graphic/graphic.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/text/string_utils.h"

namespace dravik {

namespace {

// The item whose count decides in AddFightNum between using what the player holds and going to the
// shop.
constexpr int32_t kTicket = 21010342;
constexpr int kCampaignMode = 2;
// The same value as kStarSignEventType in event_data.cpp. The two must change together, or the
// mode from wanfa_id would no longer fit the rules that GotoFight builds.
constexpr int kEnterStarSignEventType = 5;
constexpr Color kShortColor{0.97265625F, 0.33984375F, 0.33984375F};
constexpr Color kLockTint{0, 0, 0, 0.48828125F};
/// The colours from 6 show two elements.
constexpr int kFirstPairColour = 6;
// Bound to the length of kElementPairs: colours 6 to 10 index its five entries, so a further pair
// colour needs a further entry.
constexpr int kLastPairColour = 10;
constexpr std::pair<int, int> kElementPairs[] = {{1, 2}, {3, 4}, {5, 1}, {2, 3}, {4, 5}};

EventModel& Events() { return *PluginMM::event_tollgate->model; }

Array<Ref<entity::EventTollgate>> StagesOf(int eventid) {
  return DB::EventTollgateList.Where([&](const auto& row) { return row->event_id == eventid; });
}

// An event without a list of passed stages counts as one where nothing is passed.
bool Passed(const EventDetail& entry, int32_t tollgate_id) {
  return entry.tollgate_id_passed && entry.tollgate_id_passed->Contains(tollgate_id);
}

// Measured on the campaign line-up, not on the one that GotoFight opens for the event's own mode.
// Without such a line-up it is 0, so a stage that asks for any power is drawn as too strong.
int CampaignPower() {
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, kCampaignMode);
  return lineup ? lineup->fight_capacity : 0;
}

// Campaign progress as a stage id. The callers compare it by size with pre_tollgate_id, so they
// rely on ids that grow along the campaign.
int Reached() { return PluginMM::character->model->Character->max_tollgate_id; }

std::string TitleOfStage(int32_t tollgate_id) {
  const Ref<entity::TollgateBase> row = DB::TollgateBaseMap.Find(tollgate_id);
  return row ? row->title : "";
}

}  // namespace

EventEnterPanel::EventEnterPanel(int eventid) : MyPanel2(Dialog("event_enter")), eventid(eventid) {
  RefreshOn(Events().OnChangeResp);
  RefreshOn(Events().OnDataUpdate);
  ClickOn("btn_add", &EventEnterPanel::AddFightNum);
  ClickOn("btn_fight", &EventEnterPanel::Fight);
  ClickOn("btn_reward", &EventEnterPanel::FetchReward);
  ClickOn("power", &EventEnterPanel::ShowPowerShort);
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
}

void EventEnterPanel::OnRefresh() {
  // Fetched anew at each drawing, because the model replaces its event objects with every list or
  // roll and does not update the old ones.
  eventinfo = Events().GetEventInfo(eventid);
  // An event that a roll or a list has taken away leaves the window blank, with no stage to fight or claim.
  _content->SetActive(eventinfo != nullptr);
  if (!eventinfo) return Log::LogError(Format("event id:{0} 找不到信息", eventid));
  const Ref<entity::EventBase> row = eventinfo->baseinfo();
  // 0 means that no stage has been reached, which leaves just the stage of order 1 open.
  m_curorder = 0;
  if (eventinfo->tollgate_id_max != 0) {
    if (const auto reached = DB::EventTollgateList.Find(
            [&](const auto& stage) { return stage->tollgate_id == eventinfo->tollgate_id_max; })) {
      m_curorder = reached->order_by;
    }
  }
  m_zhenrongPower = CampaignPower();
  // Cleared before the list is drawn, since updateitem sets it for the stages it finds unlocked.
  // The scroll below must follow the list update, and is skipped when every stage is locked.
  m_movetoitem = nullptr;
  _stages->UpdateItems(StagesOf(eventid), {this, &EventEnterPanel::updateitem});
  if (m_movetoitem) _scroll->MoveToTarget(m_movetoitem, true, false);
  SetText("event_times/Text", Lang::GetString("event_tip30", eventinfo->challenge_time));
  // Started again at each drawing, as it always was: the offer that the data brings may end at another time.
  StartTask("times", EventTollgateUtils::CountEventTime(_offer_time));
  EventTollgateUtils::updateEventItem(_event, row, true);
  DrawRule(*row);
  SetSprite("title", eventinfo->color_id() == 0 ? "event/title_ribbon3"
                                                : Format("event/title_ribbon{0}", eventinfo->color_id()));
  SetText("title/Text", row->title);
  // Also the upper limit that AddFightNum passes to the item window, so it has to be current
  // before the button can be pressed.
  m_maxusenum = getCanAddNum();
  SetActive("btn_add", m_maxusenum > 0);
}

// Both titles are switched off first, so one of them at most is visible: the signs for a star-sign
// event, the element icons for a coloured one, and neither for colour 0.
void EventEnterPanel::DrawRule(const entity::EventBase& row) {
  SetActive("title2", false);
  SetActive("star_title", false);
  if (row.event_type == kEnterStarSignEventType) {
    SetActive("star_title", true);
    FindChild<List>("star_title/list")->UpdateItems(row.limit_start, [](Weak<SceneObject> item, const Value& sign) {
      const int32_t id = sign.To<int32_t>();
      mygui_ext::SetSprite(item, Format("hero_talent/icon_star{0}", id));
      item->name = Format("herostar{0}", id);
    });
    return;
  }
  const int colour = eventinfo->color_id();
  if (colour <= 0) return;
  SetActive("title2", true);
  SetActive("title2/icon_arrtri", true);
  SetActive("title2/icon_arrtri2", false);
  if (colour < kFirstPairColour) {
    SetSprite("title2/icon_arrtri", Format("common/icon_element{0}", colour));
  } else if (colour <= kLastPairColour) {
    SetActive("title2/icon_arrtri2", true);
    // Colour 8 gives index 2, which is the pair of elements 5 and 1.
    const auto [first, second] = kElementPairs[colour - kFirstPairColour];
    SetSprite("title2/icon_arrtri", Format("common/icon_element{0}", first));
    SetSprite("title2/icon_arrtri2", Format("common/icon_element{0}", second));
  }
}

// Draws one stage from m_curorder, m_zhenrongPower and eventinfo, so OnRefresh must set these
// before it updates the list. The look is chosen first by award, passed or open state, and the two
// locks are laid over it afterwards.
void EventEnterPanel::updateitem(Weak<SceneObject> item, Ref<entity::EventTollgate> stage) {
  namespace ui = mygui_ext;
  // A stage whose campaign row is missing (the table logs it) keeps its place in the chain, with no rewards, power or
  // cost to show and no progress lock to test.
  const Ref<entity::TollgateBase> row = stage->tollgateinfo();
  item->name = Format("tollgateitem{0}", stage->tollgate_id);
  ui::SetData(item, Value(stage));
  const Weak<SceneObject> fight = ui::FindChild(item, "btn_fight");
  const Weak<SceneObject> reward = ui::FindChild(item, "btn_reward");
  // The stage goes on the buttons as well as on the item, because SenderStage reads the data of
  // the object that was clicked.
  ui::SetData(fight, Value(stage));
  ui::SetData(reward, Value(stage));
  ui::SetActive(item, "warning", false);

  const bool award = row && EventTollgateUtils::IsAwardTogglate(*row);
  const Array<Ref<ItemBoxInfo>> rewards = row ? EventTollgateUtils::StageRewards(*row) : Array<Ref<ItemBoxInfo>>{};
  ui::FindChild<List>(item, "rewardlist")->UpdateItems(rewards, [](Weak<SceneObject> entry, Ref<ItemBoxInfo> box) {
    const Weak<SceneObject> itembox = mygui_ext::FindChild(entry, "itembox");
    itembox->name = Format("itembox{0}", box->baseinfo->id);
    UpdateItemBox(itembox, box);
    mygui_ext::SetText(entry, "tip", "");
  });
  const Weak<SceneObject> info = ui::FindChild(item, "infobox");
  ui::SetText(info, "infotext", Lang::GetString("event_tip19", stage->order_by, row ? row->title : ""));
  const Weak<SceneObject> power = ui::FindChild(info, "power");
  ui::SetActive(power, row != nullptr);
  ui::SetData(power, Value(stage));
  const int capacity = row ? row->fight_capacity : 0;
  // Equal power is enough: with 900 against a stage of 900 the number stays white, and with 899 it
  // turns red and the tip appears.
  const bool short_of_power = m_zhenrongPower < capacity;
  ui::SetText(power, "value",
              Format(short_of_power ? "<color=red1>{0}</color>" : "<color=white2>{0}</color>", capacity));
  ui::SetActive(power, "tip", short_of_power);
  ui::FindChild<Graphic>(power, "pic")->set_color(short_of_power ? kShortColor : Color::White());
  ui::SetText(fight, "Text2", row ? Format("#577{0}", row->vit) : "");

  // The look of a plain stage comes first; the branches below switch off the parts that do not
  // apply.
  ui::SetActive(info, true);
  ui::SetActive(reward, false);
  ui::SetActive(fight, true);
  const Weak<SceneObject> lock = ui::FindChild(item, "lock");
  const bool passed = Passed(*eventinfo, stage->tollgate_id);
  // An award stage has nothing to fight. It offers the claim button until its id is among the
  // passed ones.
  if (award) {
    ui::SetSprite(item, "bg", "event/bg_event3");
    ui::SetActive(info, false);
    ui::SetActive(fight, false);
    ui::SetSprite(lock, "event/bg_event3");
    if (passed) {
      ui::SetTextAndActive(ui::FindChild(item, "warning"), Lang::GetString("event_tip18"));
    } else {
      ui::SetActive(reward, true);
      ui::SetText(reward, "Text", Lang::GetString("event_tip17"));
    }
  } else if (passed) {
    ui::SetTextAndActive(ui::FindChild(item, "warning"), Lang::GetString("event_tip26"));
    ui::SetActive(fight, false);
    ui::SetSprite(item, "bg", "event/bg_event2");
    ui::SetSprite(lock, "event/bg_event2");
  } else {
    ui::SetActive(fight, true);
    // True for orders up to m_curorder. With 2 reached, stages 1 and 2 count as reached, and stage
    // 3 is the next one, open but drawn differently.
    const bool reached = stage->order_by < m_curorder + 1;
    ui::SetSprite(fight, reached ? "common/btn_5" : "common/btn_2");
    ui::SetText(fight, "Text", Lang::GetString(reached ? "event_tip14" : "event_tip15"));
    ui::SetSprite(item, "bg", reached ? "event/bg_event2" : "event/bg_event1");
    ui::SetSprite(lock, "event/bg_event1");
  }
  ui::FindChild<Graphic>(item, "lock")->set_color(kLockTint);
  rect_ext::SetButtonGray(fight, false);
  rect_ext::SetButtonGray(reward, false);

  ui::SetActive(lock, false);
  // The chain lock: with order 2 reached, stage 3 stays open and stage 4 is locked. It is tested
  // before the campaign lock, so a stage that fails both is drawn with this one.
  if (stage->order_by > m_curorder + 1) {
    ui::SetActive(lock, true);
    ui::SetActive(power, false);
    rect_ext::SetGrayAll(item, false, true, false);
    rect_ext::SetButtonGray(fight, true);
    rect_ext::SetButtonGray(reward, true);
    return;
  }
  // The campaign lock replaces the stage text with the title of the campaign stage still needed.
  // The fight button is not greyed here, since Fight answers the press by offering the way to the
  // campaign.
  if (row && Reached() < row->pre_tollgate_id) {
    ui::SetActive(lock, true);
    ui::SetActive(power, false);
    ui::SetText(info, "infotext",
                row->title + "\n" + Lang::GetString("event_tip13", TitleOfStage(row->pre_tollgate_id)));
    return;
  }
  // Each unlocked stage overwrites the one before, so the window scrolls to the last unlocked
  // stage drawn.
  m_movetoitem = item;
}

// Items that isTupoEquip accepts get a second bar, which sets the number held against the number
// needed.
void EventEnterPanel::UpdateItemBox(const Weak<SceneObject>& item, const Ref<ItemBoxInfo>& info) {
  ItemUtils::UpdateItemBoxBaseNoBorder(item, info);
  if (!ItemUtils::isTupoEquip(info->baseinfo->equip_sort_id)) return;
  mygui_ext::SetActive(item, "bottom2", true);
  PrefabUtils::UpdateExp(mygui_ext::FindChild(item, "bottom2/expbox"),
                         PluginMM::package->model->GetEquipNumberByID(info->baseinfo->id),
                         ItemUtils::GetTupoNeedItemNum(info->baseinfo));
}

// Challenges are offered only up to the number of stages not yet passed: five open stages with two
// challenges left give 3. The result can fall below 0 when more challenges are left than stages,
// so callers test for more than 0.
int EventEnterPanel::getCanAddNum() const {
  const Array<Ref<entity::EventTollgate>> open =
      StagesOf(eventid).Where([&](const auto& stage) { return !Passed(*eventinfo, stage->tollgate_id); });
  if (open.empty()) return 0;
  return open.size() - eventinfo->challenge_time;
}

// Valid only while a click is handled, and only for objects on which updateitem has put a stage.
Ref<entity::EventTollgate> EventEnterPanel::SenderStage() const { return SenderData<entity::EventTollgate>(); }

// The checks run from the general to the particular: the offer must still run, the stage needs its
// campaign row, campaign progress must suffice, and a challenge must be left. With none left the
// press leads to adding challenges instead of the fight, and the player has to press again
// afterwards.
void EventEnterPanel::Fight() {
  if (!Events().CanEnter()) return BaseMM::notice->ShowTip(Lang::GetString("event_tip11"));
  const Ref<entity::EventTollgate> stage = SenderStage();
  if (!stage || !eventinfo) return;
  const Ref<entity::TollgateBase> row = stage->tollgateinfo();
  // Without its campaign row the stage cannot be entered: the campaign's entry asks for the row too.
  if (!row) return;
  if (Reached() < row->pre_tollgate_id) {
    CommonMessagePanel::ShowYesNo("", Lang::GetString("event_tip12", TitleOfStage(row->pre_tollgate_id)),
                                  [] { PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_TOLLGATE, 0); });
    return;
  }
  if (eventinfo->challenge_time < 1) return AddFightNum();
  GotoFight(stage, *row);
}

// Only sends the claim. The button changes when the model next raises one of the two events that
// refresh this window.
void EventEnterPanel::FetchReward() {
  if (!Events().CanEnter()) return BaseMM::notice->ShowTip(Lang::GetString("event_tip11"));
  if (!eventinfo) return;
  if (const auto stage = SenderStage()) PluginMM::tollgate->model->SendC2M_TOLLGATE_FETCH_REWARD(stage->tollgate_id);
}

// A stage of 1200 against a line-up of 900 shows 300. Where the line-up is strong enough the press
// does nothing.
void EventEnterPanel::ShowPowerShort() {
  const Ref<entity::EventTollgate> stage = SenderStage();
  const Ref<entity::TollgateBase> row = stage ? stage->tollgateinfo() : nullptr;
  if (!row) return;
  const int short_of = row->fight_capacity - m_zhenrongPower;
  if (short_of > 0) CommonTipPanel2::ShowTip(Lang::GetString("event_tip33", short_of), _cur_sender->sceneObject());
}

// DrawRule names the sign items "herostar" followed by the sign's id, and the id is read back from
// that name. The two formats must stay alike.
void EventEnterPanel::OnClick(const std::string& id) {
  if (id.starts_with("herostar")) {
    HeroStarSignTipPanel::ShowTip(_cur_sender->sceneObject(), StringUtils::SplitInt(id, "herostar"), 1, nullptr);
  }
}

// With no ticket held, the slot's shop entry is opened. Otherwise the player picks how many
// tickets to use, up to m_maxusenum.
void EventEnterPanel::AddFightNum() {
  if (!eventinfo) return;
  if (PluginMM::package->model->GetEquipNumberByID(kTicket) <= 0) {
    return ShopUtils::BuyItemByshopitemid(eventinfo->add_num_shopid);
  }
  // Copied out for the callback, so that a refresh which replaces or clears eventinfo while the
  // item window is open cannot change the slot being paid for.
  const int shopid = eventinfo->add_num_shopid;
  DaojuTipSetup tip;
  tip.iteminfo = PluginMM::package->model->GetItemByEquipid(kTicket);
  tip.equipbase = DB::EquipBaseDic[kTicket];
  tip.max_num = m_maxusenum;
  tip.Button_callback1 = {this, [shopid](const Ref<PackChItemPackage::ItemPackage>&, const Ref<entity::EquipBase>&,
                                         int32_t count) { Events().SendAddChanllegeNum(shopid, count); }};
  DaojuTipsPanel::ShowPanel(std::move(tip));
}

// Opens the line-up window for the event's mode, with the rules that the line-up has to meet. No
// fight is requested until the player confirms there.
void EventEnterPanel::GotoFight(const Ref<entity::EventTollgate>& stage, const entity::TollgateBase& base) {
  const int mode = eventinfo->wanfa_id();
  const Ref<entity::EventBase> row = eventinfo->baseinfo();
  const Ref<ZhenRongDetail> lineup = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, mode);
  Ref<Object> rules;
  if (row->event_type == kEnterStarSignEventType) {
    const auto stars = New<EventStarZhenrongData>();
    if (row->limit_start) {
      for (const Value& sign : *row->limit_start) stars->starlist.push_back(sign.To<int32_t>());
    }
    rules = stars;
  } else {
    const auto colours = New<TollgateElements>();
    colours->elements.push_back({row->color_sort_id, 1});
    rules = colours;
  }
  // The stage and the mode are captured by value, because the callback runs after this method has
  // returned; `base` is a plain reference and must not be captured. The chosen line-up is first
  // sent as the attack line-up of the mode, then handed to the campaign's entry.
  const Action<const Ref<ZhenRongDetail>&> fight = {this, [stage, mode](const Ref<ZhenRongDetail>& chosen) {
    PluginMM::zhenrong->model->SendSetAttack(chosen->id, mode);
    PluginMM::tollgate->HandleCallback(chosen, stage->tollgate_id, 0);
  }};
  PluginMM::zhenrong->ShowMain({
      .SelectTeamId = lineup ? lineup->id : 0,
      .Wanfaid = mode,
      .tollgateid = stage->tollgate_id,
      .param = std::move(rules),
      .Btn1_text = Lang::GetString("tollgate_fight"),
      .Btn1_pricetext = Format("#577{0}", base.vit),
      .Showvit = true,
      .Btn1_callback = fight,
      .NotHide = true,
  });
}

}  // namespace dravik
