// The event stages against the sandbox: the hub's card with its dot and its forecast, the slot machine's paid and free
// rolls with the reels one after another, the challenges bought with tickets or in the market, an entry the server
// refuses, and a won stage of the star group, whose rise the town tells on the way back.

#include "battle/control/fight_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "features/activity/event/event_messages.h"
#include "features/activity/event/event_panels.h"
#include "features/activity/event/roll_comp.h"
#include "features/activity/event_control.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/tollgate_messages.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/shop_messages.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/price.h"
#include "tests/play/play.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int32_t kRollCoin = 21010116;
constexpr int32_t kTicket = 21010342;
constexpr int32_t kEventCard = 5;
constexpr int32_t kStarGroupStage = 208010;
/// The common error of a stage entered without its energy.
constexpr int32_t kTooLittleEnergy = 4431;
/// Enough for a challenge of the market.
constexpr int32_t kGold = 100;

class EventsPlay : public PlayTest {
 protected:
  static EventModel& Events() { return *PluginMM::event_tollgate->model; }
  static int64_t Held(int32_t item) { return PluginMM::package->model->GetEquipNumberByID(item); }
  static void WaitForTip(const std::string& text) {
    WaitUntil(text, [&] { return BaseMM::notice->LastTip() == text; });
  }

  Ref<WanfaMainPanel> OpenTheHub() {
    ReachHome();
    Tap("risk");
    const Ref<WanfaMainPanel> hub = WaitForPanel<WanfaMainPanel>();
    WaitUntil("the hub and the events", [&] { return hub->Visible() && Events().event_data != nullptr; });
    hub->FindChild<List>("scroll_rect_info/list")
        ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kEventCard; }), true, false);
    RunFor(0.3);
    return hub;
  }

  Ref<EventPanel> OpenTheSlotMachine() {
    ReachHome();
    return sandbox::Roads::OpenSlotMachine(*this);
  }

  Ref<EventEnterPanel> OpenTheEvent(int slot) {
    const Ref<EventPanel> machine = OpenTheSlotMachine();
    Tap(machine->FindChild(Format("result_tips/card_list/card{0}/btn_go_fight", slot)));
    const Ref<EventEnterPanel> event = WaitForPanel<EventEnterPanel>();
    WaitUntil("the stages", [&] { return event->Visible(); });
    return event;
  }
};

TEST_F(EventsPlay, TheHubsCardCountsTheStagesWithinTheChallengesAndShowsTheOffer) {
  EnterGame();
  const Ref<WanfaMainPanel> hub = OpenTheHub();
  ASSERT_TRUE(Events().CanEnter());
  ASSERT_EQ(Events().event_data->events.size(), 3);
  const Weak<SceneObject> card = FindNode("wanfa_5");
  const int count = Events().GetRedflagTollgateNum();
  EXPECT_EQ(mygui_ext::FindChild(card, "reddot")->IsActiveSelf(), count > 0);
  if (count > 0) EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(card, "reddot/text")), ToText(count));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(mygui_ext::FindChild(card, Format("event_info/eventlist/eventitem{0}/eventitem", n))->IsActiveSelf());
  }
  EXPECT_TRUE(mygui_ext::FindChild(card, "times")->IsActiveSelf());
}

// The hub's card follows the offer as it runs out with the hub open, though the server says nothing: its events give
// way to what the next roll brings, and its dot invites the roll. They stayed as they were.
TEST_F(EventsPlay, TheHubsCardTurnsToTheRollWhenTheOfferRunsOutBeforeIt) {
  EnterGame();
  OpenTheHub();
  ASSERT_TRUE(Events().CanEnter());
  // Within two seconds, as the clock goes: moved on, the clock changes the counters, which redraw the whole hub.
  Events().event_data->timeout = TimeUtils::GetServerTimeSec() + 2;
  RunFor(1);
  const Weak<SceneObject> card = FindNode("wanfa_5");
  ASSERT_TRUE(mygui_ext::FindChild(card, "times")->IsActiveSelf());
  WaitUntil("the offer run out", [] { return Events().CanRollEvent(); });
  RunFor(1.5);
  EXPECT_TRUE(mygui_ext::FindChild(card, "reddot")->IsActiveSelf());
  EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(card, "reddot/text")), "");
  EXPECT_FALSE(mygui_ext::FindChild(card, "times")->IsActiveSelf());
  const EventData& data = *Events().event_data;
  for (int n = 1; n <= 3; ++n) {
    const Weak<SceneObject> badge =
        mygui_ext::FindChild(card, Format("event_info/eventlist/eventitem{0}/eventitem", n));
    const bool foretold = !data.is_first && n <= data.next_types.size();
    ASSERT_EQ(badge->IsActiveSelf(), foretold) << n;
    if (foretold) {
      EXPECT_EQ(mygui_ext::GetData(badge).Cast<entity::EventBase>()->event_sub_type, data.next_types[n - 1]) << n;
    }
  }
}

// Once an offer that was not the first has run out, the hub's card foretells the kinds of the next roll's events, and
// the roll then brings events of those kinds.
TEST_F(EventsPlay, AnOfferRunOutForetellsTheNextRollsKindsOnTheHubsCard) {
  EnterGame();
  OpenTheHub();
  const auto run_out = [&] {
    AdvanceServerClock(Events().event_data->timeout - TimeUtils::GetServerTimeSec() + 1);
    WaitUntil("the offer run out", [] { return Events().CanRollEvent(); });
  };
  const auto roll = [&] {
    Events().SendChange();
    WaitUntil("the new offer", [] { return Events().CanEnter(); });
  };
  run_out();
  roll();
  run_out();
  const Ref<EventData> rolled = Events().event_data;
  Events().SendGetList();
  WaitUntil("the list of the offer run out", [&] { return Events().event_data != rolled; });
  EXPECT_FALSE(Events().event_data->is_first);
  const Array<int32_t> next = Events().event_data->next_types;
  ASSERT_EQ(next.size(), 3);
  const Weak<SceneObject> card = FindNode("wanfa_5");
  for (int n = 1; n <= 3; ++n) {
    const Weak<SceneObject> badge =
        mygui_ext::FindChild(card, Format("event_info/eventlist/eventitem{0}/eventitem", n));
    ASSERT_TRUE(badge->IsActiveSelf()) << n;
    EXPECT_EQ(mygui_ext::GetData(badge).Cast<entity::EventBase>()->event_sub_type, next[n - 1]) << n;
  }
  roll();
  for (int n = 0; n < 3; ++n) EXPECT_EQ(Events().event_data->events[n]->baseinfo()->event_sub_type, next[n]) << n;
}

TEST_F(EventsPlay, AnEarlyRollSpendsTheCoinASecondLaterAndTheReelsStopOneAfterAnother) {
  EnterGame();
  const Ref<EventPanel> machine = OpenTheSlotMachine();
  ASSERT_EQ(Held(kRollCoin), 1);
  sandbox.game.RecordRequests();
  Tap("btn_go");
  WaitForPanel<EventUseCoinPanel>();
  Tap("btn_ok");
  RunFor(0.5);
  EXPECT_TRUE(sandbox.game.Requests<PackEvent::C2M_EVENT_USE_EQUIP_CHANGE>().empty()) << "the roll waits a second";
  WaitUntil("the paid roll", [&] { return !sandbox.game.Requests<PackEvent::C2M_EVENT_USE_EQUIP_CHANGE>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<PackEvent::C2M_EVENT_USE_EQUIP_CHANGE>()[0]->equip_id, kRollCoin);
  WaitUntil("the first reel spins", [&] { return machine->Reels()[0]->startMove; });
  EXPECT_FALSE(machine->Reels()[2]->startMove) << "the third reel starts a second after the first";
  EXPECT_FALSE(machine->FindChild("result_tips")->IsActiveSelf());
  WaitUntil("the third reel spins", [&] { return machine->Reels()[2]->startMove; });
  WaitUntil("the reels stop", [&] { return !machine->IsRolling(); }, 10);
  EXPECT_TRUE(machine->FindChild("result_tips")->IsActiveSelf());
  EXPECT_EQ(Held(kRollCoin), 0);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(machine->Reels()[n]->getCenterData().Cast<entity::EventBase>()->id, Events().event_data->events[n]->id);
    EXPECT_LT(std::abs(machine->Reels()[n]->curCenterOffset), 1.F) << "the reel stops on its centre line";
  }
  // Without a coin, the early roll tells what it needs.
  Tap("btn_go");
  WaitForTip(Lang::GetString("event_tip28", 1, 0));
}

TEST_F(EventsPlay, AnExpiredOfferSaysSoAndRollsFree) {
  EnterGame();
  const Ref<EventPanel> machine = OpenTheSlotMachine();
  AdvanceServerClock(Events().event_data->timeout - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the expiry told",
            [&] { return mygui_ext::GetText(machine->FindChild("time_row/times")) == Lang::GetString("event_tip7"); });
  EXPECT_FALSE(machine->FindChild("result_tips")->IsActiveSelf());
  EXPECT_TRUE(Events().CanRollEvent());
  sandbox.game.RecordRequests();
  Tap("btn_go");
  WaitUntil("the free roll", [&] { return sandbox.game.Requests<PackEvent::C2M_EVENT_CHANGE>().size() == 1; });
  WaitUntil("the new offer's cards", [&] { return machine->FindChild("result_tips")->IsActiveSelf(); }, 10);
  EXPECT_TRUE(Events().CanEnter());
  EXPECT_EQ(Held(kRollCoin), 1) << "the free roll spends no coin";
  // The new offer counts down again, beside its clock.
  WaitUntil("the new offer's time", [&] {
    const int32_t left = Events().event_data->timeout - TimeUtils::GetServerTimeSec();
    return mygui_ext::GetText(machine->FindChild("time_row/times")) ==
           Lang::GetString("event_tip1", LangUtils::GetTimeStr(left));
  });
  EXPECT_TRUE(machine->FindChild("time_row/icon_clock")->IsActiveSelf());
}

// An offer that has run out while no window showed it, such as over the days of a long run, shows no cards until it
// is rolled anew: the road rolls it for free, and its cards then lead on.
TEST_F(EventsPlay, TheRoadRollsAnOfferThatRanOutAwayFromTheMachineBeforeItsCards) {
  EnterGame();
  ReachHome();
  const Array<Ref<MyPanel2>> home = sandbox::Tour::ShownWindows();
  OpenTheHub();
  AdvanceServerClock(Events().event_data->timeout - TimeUtils::GetServerTimeSec() + 1);
  sandbox::Tour::CloseBackTo(home);
  ASSERT_TRUE(Events().CanRollEvent());
  sandbox.game.RecordRequests();
  const Ref<EventPanel> machine = OpenTheSlotMachine();
  EXPECT_EQ(sandbox.game.Requests<PackEvent::C2M_EVENT_CHANGE>().size(), 1);
  EXPECT_TRUE(Events().CanEnter());
  EXPECT_EQ(Held(kRollCoin), 1) << "the free roll spends no coin";
  Tap(machine->FindChild("result_tips/card_list/card1/btn_go_fight"));
  WaitForPanel<EventEnterPanel>();
}

TEST_F(EventsPlay, ChallengesComeForTickets) {
  EnterGame();
  const Ref<EventEnterPanel> event = OpenTheEvent(2);
  ASSERT_EQ(Held(kTicket), 2);
  const int before = Events().event_data->events[1]->challenge_time;
  sandbox.game.RecordRequests();
  Tap(event->FindChild("event_times/btn_add"));
  WaitForPanel<DaojuTipsPanel>();
  Tap("btn1");
  WaitUntil("the tickets used",
            [&] { return sandbox.game.Requests<PackEvent::C2M_EVENT_ADD_CHALLENGE_TIME>().size() == 1; });
  const auto used = sandbox.game.Requests<PackEvent::C2M_EVENT_ADD_CHALLENGE_TIME>()[0];
  EXPECT_EQ(used->shop_id, 31);
  EXPECT_EQ(used->num, 1);
  WaitUntil("a challenge more", [&] { return Events().event_data->events[1]->challenge_time == before + 1; });
  EXPECT_EQ(Held(kTicket), 1);
}

TEST_F(EventsPlay, WithoutTicketsTheChallengesComeFromTheMarket) {
  EnterGame();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    sandbox::Pay(change, {.items = {{kTicket, 2}}});
    change.Send();
  });
  WaitUntil("no ticket", [] { return Held(kTicket) == 0; });
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::AccountOf(session).character->gold = kGold; });
  PluginMM::character->model->Character->gold = kGold;
  const Ref<EventEnterPanel> event = OpenTheEvent(2);
  const int before = Events().event_data->events[1]->challenge_time;
  sandbox.game.RecordRequests();
  Tap(event->FindChild("event_times/btn_add"));
  Tap(WaitForNode("btn_buy"));
  WaitUntil("the market's entry", [&] { return sandbox.game.Requests<PackShop::C2M_SHOP_BUY>().size() == 1; });
  EXPECT_EQ(sandbox.game.Requests<PackShop::C2M_SHOP_BUY>()[0]->id, 31U);
  WaitUntil("another challenge", [&] { return Events().event_data->events[1]->challenge_time == before + 1; });
}

// The server refuses the entry when its energy has gone meanwhile: the player is told its error's text, and no battle
// begins.
TEST_F(EventsPlay, AnEntryTheServerRefusesTellsItsError) {
  EnterGame();
  const Ref<EventEnterPanel> event = OpenTheEvent(2);
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::AccountOf(session).character->vit = 0; });
  sandbox.game.RecordRequests();
  Tap(event->FindChild(Format("tollgateitem{0}/btn_fight", kStarGroupStage)));
  WaitForPanel<ZhenrongPanel>();
  Tap("btn2");
  WaitUntil("the entry", [&] { return !sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty(); });
  WaitForTip(NoticeControl::GetServerString(kTooLittleEnergy));
  RunFor(1);
  EXPECT_FALSE(PluginMM::fight->IsFighting);
}

TEST_F(EventsPlay, AWonStageOfTheStarGroupPassesItAndTheTownTellsTheRise) {
  EnterGame();
  const Ref<EventEnterPanel> event = OpenTheEvent(2);
  sandbox.game.RecordRequests();
  Tap(event->FindChild(Format("tollgateitem{0}/btn_fight", kStarGroupStage)));
  WaitForPanel<ZhenrongPanel>();
  sandbox::SeedFights(1);
  Tap("btn2");
  WaitUntil("the entry", [&] { return !sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty(); });
  EXPECT_EQ(sandbox.game.Requests<PackZhenRong::C2M_ZHENRONG_SET_ATTACK>().size(), 1U);
  EXPECT_EQ(sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>()[0]->tollgate_id, kStarGroupStage);
  sandbox::Player player(sandbox::Player::Style::kSensible);
  ASSERT_TRUE(player.PlayBattle().is_win);
  WaitForPanel<TollgatePassOKPanel>();
  Tap("btn_next");
  WaitForPanel<TollgatePassRewardPanel>();
  Tap("btn_leave");
  const Ref<EventUpgradePanelNew> rise = WaitForPanel<EventUpgradePanelNew>();
  EXPECT_EQ(rise->baseinfo->star_group_id, 101);
  EXPECT_EQ(Events().changeEventbase, nullptr);
  const Ref<EventDetail> trial = Events().GetEventInfo(8);
  ASSERT_NE(trial, nullptr);
  EXPECT_TRUE(trial->tollgate_id_passed->Contains(kStarGroupStage));
  EXPECT_EQ(trial->challenge_time, 1);
  WaitForPanel<EventEnterPanel>();
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

using namespace PackEvent;

class EventModelPlay : public PlayTest {
 protected:
  static EventModel& Events() { return *PluginMM::event_tollgate->model; }

  /// An offer of the star trial alone, ending `left` seconds from now, with `challenges` and the stages passed.
  static void List(int left, int challenges, Array<int32_t> passed = {}) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_EVENT_LIST::kOpcode), Make<M2C_EVENT_LIST>([&](auto& r) {
      r.expire = TimeUtils::GetServerTimeSec() + left;
      // Beside it, the raid and the star-sign trial, cleared and without challenges.
      const auto entry = [](int32_t id, int32_t left, Array<int32_t> done) {
        return Make<PackEvent::EventDetail>([&](auto& e) {
          e.id = id;
          e.tollgate_id_max = 0;
          e.need_vit = 0;
          e.tollgate_id_passed = done;
          e.challenge_time = left;
        });
      };
      r.data = Array{entry(8, challenges, passed), entry(1, 0, {201010, 201020, 201030}),
                     entry(12, 0, {212010, 212020, 212030})};
      r.use_normal_equip_times = 0;
    }));
  }

  static void StarChange(int star, int rate, int32_t event_id = 8) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_EVENT_UPDATE_STAR_GROUP::kOpcode),
                              Make<M2C_EVENT_UPDATE_STAR_GROUP>([&](auto& r) {
      r.star_group = Make<ChEventStarGroup>([&](auto& g) {
        g.star_group_id = 101;
        g.star = star;
        g.up_star_rate = rate;
      });
      r.event_id = event_id;
    }));
  }
};

TEST_F(EventModelPlay, AnOfferIsEnteredUntilItsLastSecondAndRolledFreeFromIt) {
  EnterGame();
  ReachHome();
  // Stands still while the test reads the clock.
  sandbox.game.SetStalled(true);
  List(1, 2);
  EXPECT_TRUE(Events().CanEnter());
  EXPECT_FALSE(Events().CanRollEvent());
  List(0, 2);
  EXPECT_FALSE(Events().CanEnter());
  EXPECT_TRUE(Events().CanRollEvent());
  // An offer without events can be neither entered nor rolled before it runs out.
  OpcodeMap::DispatchProbuf(ToInt(M2C_EVENT_LIST::kOpcode), Make<M2C_EVENT_LIST>([](auto& r) {
    r.expire = TimeUtils::GetServerTimeSec() + 100;
    r.use_normal_equip_times = 0;
  }));
  EXPECT_FALSE(Events().CanEnter());
  EXPECT_FALSE(Events().CanRollEvent());
  sandbox.game.SetStalled(false);
}

TEST_F(EventModelPlay, TheDotCountsTheBeatableUnpassedStagesUpToTheChallenges) {
  EnterGame();
  ReachHome();
  sandbox.game.SetStalled(true);
  const Ref<ZhenRongDetail> lineup = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, 2);
  ASSERT_NE(lineup, nullptr);
  // The trial's stages ask 3,000, 3,900 and 4,800.
  lineup->fight_capacity = 5000;
  const struct {
    int power;
    int challenges;
    Array<int32_t> passed;
    int dot;
  } cases[] = {
      {5000, 2, {}, 2}, {5000, 5, {}, 3}, {5000, 5, {208010}, 2}, {3500, 5, {}, 1}, {2000, 5, {}, 0},
  };
  for (const auto& c : cases) {
    lineup->fight_capacity = c.power;
    List(100, c.challenges, c.passed);
    EXPECT_EQ(Events().GetRedflagTollgateNum(), c.dot) << c.power << " power, " << c.challenges << " challenges";
  }
  sandbox.game.SetStalled(false);
}

TEST_F(EventModelPlay, AStarChangeShowsAtHomeUnlessTheGroupStoodAtTheTopAlready) {
  EnterGame();
  ReachHome();
  sandbox.game.SetStalled(true);
  int heard = 0;
  const Ref<Object> owner = New<Object>();
  Events().OnStarChange.AddLisenter(owner, [&] { ++heard; });
  List(100, 2);
  StarChange(4, 0);
  EXPECT_EQ(heard, 1) << "a group the model did not hold is told";
  EXPECT_EQ(Events().last_starinfo->star, 1);
  WaitForPanel<EventUpgradePanelNew>()->Hide();
  StarChange(4, 0);
  EXPECT_EQ(heard, 1) << "a group at the top star with no chance left tells nothing";
  EXPECT_EQ(Events().last_starinfo->star, 4);
  EXPECT_EQ(Events().GetStarInfo(101)->star, 4);
  // A list forgets the groups.
  List(100, 2);
  EXPECT_EQ(Events().GetStarInfo(101)->star, 1);
  sandbox.game.SetStalled(false);
}

// A star change for an event that the tables lack is logged by the table and kept, and told to the windows that list
// the group, but opens no window: the rise window it opened at home threw and stayed on screen empty.
TEST_F(EventModelPlay, AStarChangeForAnEventTheTablesLackIsKeptWithoutAWindow) {
  EnterGame();
  ReachHome();
  sandbox.game.SetStalled(true);
  int heard = 0;
  const Ref<Object> owner = New<Object>();
  Events().OnStarChange.AddLisenter(owner, [&] { ++heard; });
  List(100, 2);
  ExpectedErrors errors;
  StarChange(2, 30, 99999);
  sandbox.game.SetStalled(false);
  RunFor(0.5);
  EXPECT_TRUE(errors.Has("99999"));
  EXPECT_FALSE(errors.Has("Null"));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Events().GetStarInfo(101)->star, 2);
  EXPECT_EQ(Events().changeEventbase, nullptr);
  EXPECT_EQ(UIManager::FindPanel<EventUpgradePanelNew>(), nullptr);
}

}  // namespace
}  // namespace dravik
