/*
 * Runs the window in which three reels show the offered events and a roll replaces them. A refresh
 * redraws the reels, the roll button, the talk box and the result cards from the model's event
 * data. A tap on the roll button sends a request, at once when the roll is free, otherwise after
 * the coin window and a short wait; the model's reply then starts the reel animation.
 * `roll_ani_start` stays set during that animation and locks both rolling and entering a fight. A
 * second task follows the offer's time and redraws the window when it runs out.
 */
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event/event_tollgate_utils.h"
#include "features/activity/event/roll_comp.h"
#include "features/activity/event_control.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "tools/gm_control.h"
#include "tools/gm_model.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/anim/ui_anim.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/text/string_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr int kEventSlots = 3;
constexpr int32_t kRollCoin = 21010116;
constexpr int32_t kMoneyMask = 9;  ///< Gold and energy.
constexpr int32_t kFreeRollEffect = 404133;
/// How often a window without an offer looks for the next, which a roll brings.
constexpr int32_t kOfferWaitMs = 500;
constexpr int kReelGapMs = 500;
constexpr int kResultMs = 1000;
constexpr int kCoinWaitMs = 1000;
// Index 0 is the line that depends on the offer's state; 1 to 5 pick the fixed lines
// `event_talktip1` to `event_talktip5`.
constexpr int kTalkTips = 6;
/// What the reels show while no offer holds events.
constexpr int32_t kIdleRows[kEventSlots] = {6, 7, 12};
/// The developer keys that pass the events of the three slots.
constexpr Key kPassKeys[kEventSlots] = {Key{'a'}, Key{'b'}, Key{'c'}};

}  // namespace

EventPanel::EventPanel()
    : MyPanel2(Dialog("lottery_panel", {.background_color = Color{0, 0, 0, 0.8F}, .ui_anim_autoplay = false})),
      m_model(PluginMM::event_tollgate->model) {
  m_moneybar = AddChild<MoneyBarLogic>("money_bar");
  m_moneybar->set_mask(kMoneyMask);
  // The reply to a roll has its own handler, which starts the reels; a plain data update redraws
  // through `OnRefresh`.
  RefreshOn(m_model->OnChangeResp, &EventPanel::ChangeResp);
  RefreshOn(m_model->OnDataUpdate);
  ClickOn("btn_go", &EventPanel::ClickRoll);
  ClickOn("reward_info", &EventPanel::NextTalkTip);
  ClickOn("btn_go_fight", &EventPanel::GoToFight);
  ClickOn("event_item", &EventPanel::ShowChallenges);
}

void EventPanel::OnShow() {
  SetText("title", Lang::GetString("event_tip4"));
  m_model->SendGetList();
  showTipNomral = true;
  roll_ani_start = false;
  mygui_ext::SetActive(m_resPanel.get(), false);
  // Cleared so that the time task can draw the end of an offer again in this showing.
  m_timeout = false;
  InitRollView();
  m_tipindex = 0;
  // Its first step runs at once, and may draw the reels.
  StartTask("time", CountOfferTime());
}

// Rebuilds the reel list at each show, while `GetOrAddComponent` reuses a reel that its frame
// already has. Slot n must land at index n - 1, since the drawing and the roll both index the list
// that way. Each reel gets the whole event table, so it can stop at whichever row the offer names.
void EventPanel::InitRollView() {
  m_alllist.clear();
  m_rollitemlist.clear();
  const Array<Ref<entity::EventBase>> rows(DB::EventBaseList.begin(), DB::EventBaseList.end());
  const Weak<SceneObject> lottery = _lottery;
  for (int n = 1; n <= kEventSlots; ++n) {
    m_alllist.push_back(rows);
    const Weak<SceneObject> frame = mygui_ext::FindChild(lottery, Format("rect_info{0}", n));
    const Weak<RollComp> reel = frame->GetOrAddComponent<RollComp>();
    m_rollitemlist.push_back(reel);
    reel->InitView<entity::EventBase>({this, &EventPanel::udpateEventItem}, rows);
  }
}

void EventPanel::udpateEventItem(Weak<SceneObject> item, Ref<entity::EventBase> row) {
  item->name = Format("event_item{0}", row->id);
  EventTollgateUtils::updateEventItem(item, row, true);
}

// Slot numbers start at 1, as in the scene names `rect_info1` to `rect_info3`, and the array at 0.
// With three events, n = 3 gives index 2, while 0 and 4 give null, so callers may pass a number
// parsed from a name and test just the result.
Ref<EventDetail> EventPanel::SlotOf(int n) const {
  const Ref<EventData>& data = m_model->event_data;
  if (!data || n < 1 || n > data->events.size()) return nullptr;
  return data->events[n - 1];
}

void EventPanel::updateview() {
  if (!m_model->event_data) return;
  updateLottery();
  updateReward();
  updateResPanel();
}

// With no events offered, the reels rest on the idle rows. An offered slot whose event has no
// table row leaves its reel where it stands.
void EventPanel::updateLottery() {
  canRollFlag = m_model->CanRollEvent();
  const bool offered = !m_model->event_data->events.empty();
  for (int n = 1; n <= kEventSlots; ++n) {
    Ref<entity::EventBase> target;
    if (!offered) target = DB::EventBaseMap[kIdleRows[n - 1]];
    else if (const Ref<EventDetail> slot = SlotOf(n)) target = slot->baseinfo();
    // False puts the reel on the row without the spin that `RollEffect` asks for with true.
    if (target) m_rollitemlist[n - 1]->MoveToItem(Value(target), false);
  }
  udpateBtnGo();
}

// Asks the model again instead of relying on `updateLottery`, because `RollEffect` calls this
// alone as a roll begins.
void EventPanel::udpateBtnGo() {
  canRollFlag = m_model->CanRollEvent();
  const Weak<SceneObject> button = _roll;
  // Cleared first on every redraw, so that repeated refreshes don't stack looping effects on the
  // button and a roll that is no longer free loses its glow.
  BaseMM::partical->ClearEffect(button->transform());
  if (canRollFlag) {
    if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(kFreeRollEffect, button->transform())) {
      effect->BindUI();
    }
  }
  mygui_ext::SetText(button, "Text", Lang::GetString(canRollFlag ? "event_tip25" : "event_tip24"));
}

// A fixed talk line hides the reward scroll and ends here. At index 0 the text follows the state:
// after a roll in this showing `event_tip2`, else `event_tip29` when the next roll is flagged
// rare, else `event_talktip0`, which hides the scroll again.
void EventPanel::updateReward() {
  const Weak<SceneObject> box = _talk;
  const Weak<SceneObject> scroll = _talk_rewards;
  if (m_tipindex != 0) {
    mygui_ext::SetActive(scroll, false);
    mygui_ext::SetText(box, "title2", Lang::GetString(Format("event_talktip{0}", m_tipindex)));
    return;
  }
  mygui_ext::SetActive(scroll, true);
  if (!showTipNomral) {
    mygui_ext::SetText(box, "title2", Lang::GetString("event_tip2"));
  } else if (m_model->event_data->next_rare_flag) {
    mygui_ext::SetText(box, "title2", Lang::GetString("event_tip29"));
  } else {
    mygui_ext::SetActive(scroll, false);
    mygui_ext::SetText(box, "title2", Lang::GetString("event_talktip0"));
  }
  mygui_ext::FindChild<List>(box, "itemlist")->RemoveAllItems();
}

void EventPanel::updateResPanel() {
  const bool enterable = m_model->CanEnter();
  mygui_ext::SetActive(m_resPanel.get(), enterable);
  if (!enterable) return;
  for (int n = 1; n <= m_model->event_data->events.size() && n <= kEventSlots; ++n) {
    const Ref<EventDetail> slot = SlotOf(n);
    const Ref<entity::EventBase> row = slot->baseinfo();
    const Weak<SceneObject> card = mygui_ext::FindChild(m_resPanel.get(), Format("card{0}", n));
    // An event that the tables lack (the table logs its id) has no card: the others are drawn.
    mygui_ext::SetActive(card, row != nullptr);
    if (!row) continue;
    mygui_ext::SetData(mygui_ext::FindChild(card, "btn_go_fight"), Value(row));
    mygui_ext::SetData(card, Value(row));
    mygui_ext::SetText(card, "title", row->typedesc);
    mygui_ext::SetText(card, "event_times/Text", slot->challenge_time);
    // Looks for a stage of this event that isn't among the passed ids. With stages 1, 2 and 3 and
    // passed ids 1 and 2, stage 3 is found and the mark stays off. A null passed list counts as
    // nothing passed, and an event without stages in the table counts as passed.
    const bool all_passed = !DB::EventTollgateList.Any([&](const auto& stage) {
      return stage->event_id == row->id &&
             !(slot->tollgate_id_passed && slot->tollgate_id_passed->Contains(stage->tollgate_id));
    });
    mygui_ext::SetActive(card, "pass", all_passed);
    EventTollgateUtils::updateEventItem(mygui_ext::FindChild(card, "event_item"), row, true);
  }
}

// Written in place of the label's text, which it keeps, so that the seconds counting down allocate nothing.
Routine EventPanel::CountOfferTime() {
  const Weak<SceneObject> label = _offer_time;
  const Weak<SceneObject> clock = _clock;
  // The end second still belongs to the offer: with an end of 1000 it holds at 1000 and is over at
  // 1001.
  const auto offered = [] { return EventTollgateUtils::OfferEnd() >= TimeUtils::GetServerTimeSec(); };
  // The weak label ends the loop when its scene object goes. Each pass handles one state, no data,
  // a running offer or a finished one, and waits there until the state may have changed.
  while (label) {
    if (!m_model->event_data) {
      mygui_ext::SetText(label, "");
      while (label && !m_model->event_data) co_yield kOfferWaitMs;
      continue;
    }
    if (offered()) {
      mygui_ext::SetActive(clock, true);
      // Hands over to the shared countdown and resumes here when that ends.
      co_yield Task::Call(EventTollgateUtils::CountOfferTime(label));
    }
    // The offer has run out, or there is none: once it has run out while the window shows, it draws the free roll.
    if (!m_timeout && m_model->event_data && !m_model->event_data->events.empty()) {
      // Set before the redraw, so that later passes skip it; `ChangeResp` clears it for the next
      // offer.
      m_timeout = true;
      updateview();
    }
    mygui_ext::SetActive(clock, false);
    mygui_ext::SetText(label, Lang::GetString("event_tip7"));
    while (label && !offered()) co_yield kOfferWaitMs;
  }
}

// The row is the one that `updateResPanel` stored on the card's fight button.
void EventPanel::GoToFight() {
  if (roll_ani_start || !m_model->CanEnter()) return;
  if (const auto row = SenderData<entity::EventBase>()) PluginMM::event_tollgate->GoToFight(row->id);
}

void EventPanel::ShowChallenges() {
  const auto row = SenderData<entity::EventBase>();
  const Ref<EventDetail> entry = row ? m_model->GetEventInfo(row->id) : nullptr;
  if (!entry) return;
  CommonTipPanel2::ShowTip(Lang::GetString("event_tip31", row->title, entry->challenge_time),
                           _cur_sender->sceneObject());
}

void EventPanel::OnClick(const std::string& id) {
  const bool busy = roll_ani_start;
  if (id.starts_with("eventitem")) {
    if (busy || !m_model->CanEnter()) return;
    // The tapped item sits two levels below its reel's frame, whose name holds the slot:
    // `rect_info2` gives 2.
    const Weak<SceneObject> frame = _cur_sender->sceneObject()->ParentObject()->ParentObject();
    return GoToSlot(StringUtils::SplitInt(frame->name, "rect_info"));
  }
  // By name: a card carries its event too, and its fight button and badge have their own routes.
  if (id.starts_with("next_eventitem")) return ShowEventDesc();
  if (id.starts_with("rect_info")) {
    if (busy || !m_model->CanEnter()) return;
    return GoToSlot(StringUtils::SplitInt(id, "rect_info"));
  }
}

void EventPanel::ShowEventDesc() {
  if (const auto row = SenderData<entity::EventBase>()) CommonTipPanel2::ShowTip(row->desc, _cur_sender->sceneObject());
}

void EventPanel::NextTalkTip() {
  // Wraps from 5 to 0, which returns to the line for the offer's state.
  m_tipindex = (m_tipindex + 1) % kTalkTips;
  updateReward();
}

void EventPanel::GoToSlot(int n) {
  if (const Ref<EventDetail> slot = SlotOf(n)) PluginMM::event_tollgate->GoToFight(slot->id);
}

// The order of the checks matters: a roll in progress or a coin already on its way blocks the tap,
// and a free roll goes out before coins are considered.
void EventPanel::ClickRoll() {
  if (roll_ani_start || IsTaskRuning("sendcoin")) return;
  if (m_model->CanRollEvent()) return m_model->SendChange();
  // An offer with less than a second left takes no coin. With a timeout of 1000, a tap at 999
  // leaves 1 and goes on, while one at 1000 leaves 0 and is ignored.
  if (m_model->event_data && m_model->event_data->timeout - TimeUtils::GetServerTimeSec() < 1) return;
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(kRollCoin);
  if (held >= EventData::GetNeedCoinNum()) {
    EventUseCoinPanel::showpanel({this, [this] { StartTask("sendcoin", _sendCoin()); }});
    return;
  }
  BaseMM::notice->ShowTip(Lang::GetString("event_tip28", EventData::GetNeedCoinNum(), held));
}

// Hides the old cards before the reels start, so that they don't show beside a spinning result.
void EventPanel::ChangeResp() {
  m_timeout = false;
  showTipNomral = false;
  mygui_ext::SetActive(m_resPanel.get(), false);
  StartTask("rolleffect", RollEffect());
}

Routine EventPanel::RollEffect() {
  // Registered before the first wait, so the lock is released however the task ends. The flag
  // falls before the redraw.
  Task::SetLeave({this, [this] {
    roll_ani_start = false;
    // A roll's end may come as the window hides, which leaves nothing to draw.
    if (Visible()) updateview();
  }});
  roll_ani_start = true;
  udpateBtnGo();
  BaseMM::sound->PlayUISound("slot_spin");
  for (int n = 1; n <= kEventSlots; ++n) {
    // A reel spins only to a row that it holds: without its event's row (the table logs it) it would never stop.
    const Ref<EventDetail> slot = SlotOf(n);
    if (const Ref<entity::EventBase> row = slot ? slot->baseinfo() : nullptr) {
      m_rollitemlist[n - 1]->MoveToItem(Value(row), true);
    }
    // Staggers the starts at 0, 500 and 1000 ms; a slot without a row still takes its turn.
    co_yield kReelGapMs;
  }
  co_yield 0;
  while (m_rollitemlist.Any([](const Weak<RollComp>& reel) { return reel && reel->startMove; })) co_yield 0;
  // The cards appear once no reel moves, but the lock holds for another `kResultMs`, so taps on
  // them do nothing during that second.
  updateResPanel();
  if (_ui_anim) UIAnim::PlayShow(_ui_anim);
  co_yield kResultMs;
}

// The leave action captures the model and not the window, so it can still send after the window
// has gone. `ClickRoll` refuses taps while this task runs, which keeps one confirmation to one
// request.
Routine EventPanel::_sendCoin() {
  // The roll goes out also when the window closes during the wait.
  Task::SetLeave([model = m_model] { model->SendChangeEquip(kRollCoin); });
  if (const Weak<ClipPlayer> anim = _roll->GetComponent<ClipPlayer>()) anim->Play();
  co_yield kCoinWaitMs;
}

void EventPanel::OnUpdate() {
  if (!GMControl::IsAllowed()) return;
  for (int n = 1; n <= kEventSlots; ++n) {
    const Ref<EventDetail> slot = SlotOf(n);
    // The key picks the slot, but the command carries the event's id. An empty slot ignores its
    // key.
    if (slot && Input::WasPressed(kPassKeys[n - 1])) {
      PluginMM::gm->model->SendGMCommand(Format("./event_pass {0}", slot->id));
    }
  }
}

}  // namespace dravik
