// A window that waits for the server's reply, while the connection is cut, stalls or brings rubbish: the player is
// told, nothing shows as done that the server did not confirm, and once the connection is back the same errand goes
// through.

#include "battle/control/fight_control.h"
#include "core/module/plugin_mm.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/mail/mail_box_panel.h"
#include "features/mail/mail_content_panel.h"
#include "features/main_city/panels/city_building_speedup_panel.h"
#include "features/shop/shop_item_tip_panel.h"
#include "features/shop/shop_panel.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "net/opcodes/campaign/tollgate.h"
#include "net/opcodes/heroes/summon.h"
#include "net/opcodes/reward.h"
#include "net/opcodes/scene.h"
#include "net/opcodes/shop/shop.h"
#include "net/opcodes/social/chat.h"
#include "net/opcodes/town/buildings.h"
#include "net/status/network_status_panel.h"
#include "platform/canvas/canvas.h"
#include "platform/host/host.h"
#include "resource/lang/lang.h"
#include "tests/play/town/town_play.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using sandbox::Session;

constexpr int kMine = 14;
constexpr int kMailbox = 2;
constexpr int32_t kWelcomeItem = 21010114;
constexpr int32_t kWaitingGrove = 7;
constexpr int32_t kGroveTicket = 21010026;
constexpr int32_t kFirstStage = 111010;
constexpr int32_t kWorldChat = 1;
constexpr std::string_view kChatText = "Is anyone there?";
constexpr std::string_view kWaitingRetryButton = "btns_list/btn2";

enum class WaitFault { kCut, kStall, kRubbish };

class WaitingWindow;

/// What a player asks for in a window, and what the screen shows of its outcome.
struct Errand {
  const char* name;
  OpCodes_C2S request;
  OpCodes_S2C reply;
  /// From home, by the window's own buttons, up to the request.
  void (*ask)(WaitingWindow& test);
  /// The figure that the reply changes: the same before and after an errand that failed.
  int64_t (*shown)();
  bool (*done)(int64_t before);
};

class WaitingWindow : public TownPlay, public testing::WithParamInterface<std::tuple<Errand, WaitFault>> {
 public:
  static const Errand& errand() { return std::get<0>(GetParam()); }
  static WaitFault fault() { return std::get<1>(GetParam()); }

  void Break() {
    const WaitFault kind = fault();
    const OpCodes_S2C reply = errand().reply;
    sandbox::GameServer* const game = &sandbox.game;
    game->On(errand().request, [game, kind, reply](Session& session, auto&) {
      if (kind == WaitFault::kCut) return session.Close();
      if (kind == WaitFault::kStall) return game->SetStalled(true);
      // A field that claims more bytes than follow it.
      session.SendFrame(ToInt(reply), Net::EncodeType::ProBuf, Hex("0a 7f 01"));
    });
    // The fixed time step would otherwise wait for the stalled answer.
    if (kind == WaitFault::kStall) {
      Host::SetHoldForIo(false);
      waits_for_game_server = false;
    }
  }

  void Mend() {
    sandbox.game.On(errand().request, nullptr);
    sandbox.game.SetStalled(false);
    Host::SetHoldForIo(true);
    waits_for_game_server = true;
  }

  /// The panel that tells the player, whose button takes the game back online.
  void WaitForTheTellingPanel() {
    if (fault() == WaitFault::kRubbish) {
      // The message of the window that holds the button: home's bars have a "desc" of their own.
      const Weak<SceneObject> window(&WaitForNode(kWaitingRetryButton)->GetComponentInParent<Canvas>()->OwningObject());
      EXPECT_EQ(mygui_ext::GetText(mygui_ext::FindChild(window, "desc")), Lang::GetString("error_server_answer"));
    } else {
      WaitForPanel<NetworkStatusPanel>();
      EXPECT_EQ(TextOf("content/text"), Lang::GetString("error_net_disconnect"));
    }
  }

  void GoBackOnline() {
    // A restart is ignored in the program's first seconds.
    RunFor(3);
    Tap(fault() == WaitFault::kRubbish ? kWaitingRetryButton : "btn_ok");
    EnterTown();
    RunFor(1);
  }

  // The errands.

  static void Summon(WaitingWindow&) {
    PluginMM::hero_summon->ShowSummonPanel(kWaitingGrove);
    WaitUntil("the hall", [] { return PluginMM::hero_summon->_summon_panel->Visible(); });
    PluginMM::hero_summon->_summon_panel->SummonTen();
  }

  static void Buy(WaitingWindow&) {
    WaitUntil("the shops", [] { return !PluginMM::shop->model->GetShopInfo(2)->items->empty(); });
    Tap("shop");
    const auto shop = WaitForPanel<ShopPanel>();
    WaitUntil("a page",
              [&] { return Contains(shop->FindChild<ToggleGroup>("menulist")->GetSelectedItemId(), "menu_"); });
    Tap(shop->FindChild("menulist/menu_shop"));
    Tap("shopitem_1_4");
    Tap(WaitForPanel<ShopItemTipPanel>()->FindChild("btn_buy"));
  }

  static void SpeedUp(WaitingWindow&) {
    PluginMM::mainCity->ShowSpeedupPanel(At(kMine), BuildingSpeedUpSort::build);
    const auto panel = UILogic::FindLogic<CityBuildingSpeedupPanel>();
    WaitUntil("the speed-up window", [&] { return panel->Visible(); });
    const Weak<List> entries = panel->FindChild<List>("content");
    Tap(entries->GetItem(entries->ItemCount() - 1));  // The gold, last.
    Tap("btn_speedup");
    Tap("btn1");
  }

  static void EnterStage(WaitingWindow&) {
    TollgateEnterPanel::ShowPanel(kFirstStage);
    Tap(WaitForPanel<TollgateEnterPanel>()->FindChild("btn_enter"));
    WaitForPanel<ZhenrongPanel>();
    Tap("btn2");
  }

  static void ClaimMail(WaitingWindow& test) {
    test.TapInTown(kMailbox);
    const auto mailbox = WaitForPanel<MailBoxPanel>();
    const Weak<List> rows = mailbox->FindChild<List>("mail_list");
    WaitUntil("the rows", [&] { return rows->ItemCount() > 0; });
    for (int index = 0; index < rows->ItemCount(); ++index) {
      const auto row = rows->GetItem(index);
      if (!mygui_ext::GetText(mygui_ext::FindChild(row, "text_title")).starts_with("Welcome to Dravik")) continue;
      Tap(row);
      break;
    }
    Tap(WaitForPanel<MailContentPanel>()->FindChild("btn"));
  }

  static void SendChat(WaitingWindow&) {
    if (!UIManager::FindPanel<ChatPanel>()) Tap("text_info");
    const auto chat = WaitForPanel<ChatPanel>();
    chat->FindChild<InputField>("chat_text_input")->set_text(kChatText);
    RunFor(0.1);
    Tap(chat->FindChild("btn_send"));
  }

  static int64_t Diamonds() { return Role().gold; }
  /// A draw spends one or the other.
  static int64_t DiamondsAndTickets() {
    return Diamonds() + PluginMM::package->model->GetEquipNumberByID(kGroveTicket);
  }
  static int64_t MineStatus() { return At(kMine)->status.value_or(0); }
  static int64_t Fighting() { return PluginMM::fight->IsFighting ? 1 : 0; }
  static int64_t WelcomeItems() { return PluginMM::package->model->GetEquipNumberByID(kWelcomeItem); }
  /// The player's own messages of that text in the world chat, which its list shows.
  static int64_t ChatsSent() {
    const auto& history = *PluginMM::chat->model->getchatHistory(kWorldChat)->queue_list;
    return std::ranges::count_if(history, [](const Ref<ChatMessageItem>& message) {
      return message->unique_key == Role().unique_key && message->chat_content == kChatText;
    });
  }
};

const Errand kErrands[] = {
    {"Summon", C2S::C2M_GET_HERO_TEN_HERO, S2C::M2C_GET_HERO_TEN_HERO, WaitingWindow::Summon,
     WaitingWindow::DiamondsAndTickets, [](int64_t before) { return WaitingWindow::DiamondsAndTickets() < before; }},
    {"Purchase", C2S::C2M_SHOP_BUY, S2C::M2C_SHOP_BUY, WaitingWindow::Buy, WaitingWindow::Diamonds,
     [](int64_t before) { return WaitingWindow::Diamonds() == before - 10; }},
    {"SpeedUp", C2S::C2M_BUILDINGS_POSITION_CD_SPEED_UP, S2C::M2C_BUILDINGS_POSITION_CD_SPEED_UP,
     WaitingWindow::SpeedUp, WaitingWindow::MineStatus, [](int64_t) { return WaitingWindow::MineStatus() == 3; }},
    {"StageEntry", C2S::C2M_TOLLGATE_ENTRY_NEW, S2C::M2C_SCENE_ENTRY, WaitingWindow::EnterStage,
     WaitingWindow::Fighting, [](int64_t) { return WaitingWindow::Fighting() == 1; }},
    {"MailClaim", C2S::C2M_REWARD_FETCH, S2C::M2C_REWARD_FETCH_OK, WaitingWindow::ClaimMail,
     WaitingWindow::WelcomeItems, [](int64_t before) { return WaitingWindow::WelcomeItems() == before + 2; }},
    {"ChatSend", C2S::C2B_CHAT, S2C::B2C_CHAT, WaitingWindow::SendChat, WaitingWindow::ChatsSent,
     [](int64_t before) { return WaitingWindow::ChatsSent() == before + 1; }},
};

TEST_P(WaitingWindow, TellsThePlayerShowsNothingDoneAndTheErrandGoesThroughOnceOnlineAgain) {
  EnterTown();
  const int64_t before = errand().shown();
  Break();
  {
    const ExpectedErrors errors;
    errand().ask(*this);
    WaitForTheTellingPanel();
    EXPECT_EQ(errand().shown(), before);
    Mend();
    GoBackOnline();
  }
  EXPECT_EQ(errand().shown(), before) << "the server never did it";
  errand().ask(*this);
  WaitUntil("the errand", [&] { return errand().done(before); });
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Errand, WaitFault>>& info) {
  static constexpr std::string_view kFaults[] = {"Cut", "Stalled", "Rubbish"};
  return std::string(std::get<0>(info.param).name) + std::string(kFaults[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(WaitingWindow, WaitingWindow,
                         testing::Combine(testing::ValuesIn(kErrands),
                                          testing::Values(WaitFault::kCut, WaitFault::kStall, WaitFault::kRubbish)),
                         CaseName);

}  // namespace
}  // namespace dravik
