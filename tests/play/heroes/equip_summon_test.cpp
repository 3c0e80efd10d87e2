// The equipment summon screen's payments against the sandbox: the tickets first, diamonds where the pool takes them,
// the question before any diamond or part of the tickets is spent, and the refusals that send nothing.

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/equip_summon_model.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/consume/consume_panels.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using namespace PackGetEquip;

constexpr int32_t kForge = 1;  ///< One ticket or 200 diamonds a draw, ten tickets or 1800 diamonds for ten.
constexpr int32_t kForgeTicket = 21010041;

class EquipSummonPlay : public PlayTest {
 public:
  EquipSummonPlay() { sandbox.game.RecordRequests(); }

  static const Ref<EquipSummonControl>& equip() { return PluginMM::equip_summon; }
  static int64_t Tickets() { return PluginMM::package->model->GetEquipNumberByID(kForgeTicket); }
  static int64_t Diamonds() { return PluginMM::character->model->Character->gold; }

  Ref<EquipSummonPanel> OpenForge() {
    EnterGame();
    WaitUntil("the pools", [] { return equip()->model->SummonPoolList && PluginMM::package->model->HasBag(); });
    equip()->ShowSummonPanel(kForge);
    const auto screen = WaitForPanel<EquipSummonPanel>();
    WaitUntil("the forge", [&] { return screen->Visible(); });
    return screen;
  }

  /// The player's tickets and diamonds as the server has them, told to the client.
  void Hold(int64_t tickets, int64_t diamonds) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::Account& account = sandbox::AccountOf(session);
      sandbox::AccountChange change(session, account);
      change.TakeItem(kForgeTicket, CountOf(account, kForgeTicket));
      if (tickets > 0) change.AddItem(kForgeTicket, tickets);
      change.AddMoney("gold", diamonds - account.character->gold.value_or(0));
      change.Send();
    });
    WaitUntil("the holdings", [&] { return Tickets() == tickets && Diamonds() == diamonds; });
  }

  /// Taps a draw button past the screen's one-a-second throttle.
  static void Draw(std::string_view button) {
    RunFor(1.1);
    Tap(button);
    RunFor(0.2);
  }

  /// The open question's first (diamonds or tickets) and second rows, as "held>left" or "" when hidden.
  static std::pair<std::string, std::string> Question() {
    const auto dialog = UIManager::FindPanel<CommonConsumePanel>();
    if (!dialog) return {};
    const auto row = [&](std::string_view name) -> std::string {
      const Weak<SceneObject> node = dialog->FindChild(name);
      if (!node || !node->IsActiveInHierarchy()) return "";
      return mygui_ext::GetText(mygui_ext::FindChild(node, "arrtir1/text")) + ">" +
             mygui_ext::GetText(mygui_ext::FindChild(node, "arrtir/text"));
    };
    return {row("gold_info"), row("equip_info")};
  }

  size_t Sent() const {
    return sandbox.game.Requests<C2M_GET_EQUIP_ONE_EQUIP>().size() +
           sandbox.game.Requests<C2M_GET_EQUIP_TEN_EQUIP>().size();
  }
};

using Pair = std::pair<std::string, std::string>;

int OpenBoxes(const std::string& text) {
  int open = 0;
  for (const auto& info : UIManager::PanelList()) {
    const auto box = As<CommonMessagePanel>(info->panel);
    if (box && box->IsShow() && box->intro == text) ++open;
  }
  return open;
}

// Nine tickets pay nine of ten draws, whose diamonds the pool's ten-draw price leaves at none: the question names the
// tickets alone and its yes sends nine draws' worth. Five leave 800 diamonds to pay, asked beside the tickets, or the
// mall offered when the diamonds fall short; none pay the ten-draw in diamonds.
TEST_F(EquipSummonPlay, ATenDrawSpendsTheTicketsHeldAndAsksForTheDiamondsOfTheRest) {
  OpenForge();
  const std::string ticket = ItemUtils::TitleOf(kForgeTicket);

  Hold(5, 1000);
  Draw("button_ten");
  EXPECT_EQ(TextOf("intro"), Lang::GetString("summon_sfzhxhmshdj", 5, ticket, 800));
  EXPECT_EQ(Question(), Pair("1000>200", "5>0"));
  Tap("btn_no");

  Hold(5, 799);
  Draw("button_ten");
  EXPECT_EQ(OpenBoxes(Lang::GetString("charge_moshibuzu")), 1);
  Tap("btn_no");

  Hold(0, 2000);
  Draw("button_ten");
  EXPECT_EQ(TextOf("intro"), Lang::GetString("summon_sfzhxhms", 1800));
  EXPECT_EQ(Question(), Pair("2000>200", ""));
  Tap("btn_no");
  EXPECT_EQ(Sent(), 0);

  Hold(9, 1000);
  Draw("button_ten");
  EXPECT_EQ(Question(), Pair("9>0", ""));
  Tap("btn_yes");
  WaitUntil("the ten-draw", [&] { return Sent() == 1; });
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_EQUIP_TEN_EQUIP>().back()->use_equip_times, 9);
  WaitUntil("the tickets spent", [] { return Tickets() == 0; });
  EXPECT_EQ(Diamonds(), 1000);
}

// Without tickets the one-draw asks for its diamonds and its yes pays in diamonds; a pool that takes no diamonds
// names the ticket that is short, and one that takes neither says so; neither sends anything.
TEST_F(EquipSummonPlay, AOneDrawWithoutTicketsAsksForDiamondsWhereThePoolTakesThem) {
  const auto screen = OpenForge();
  Hold(0, 500);
  Draw("button_one");
  EXPECT_EQ(TextOf("intro"), Lang::GetString("summon_sfzhxhms", 200));
  EXPECT_EQ(Question(), Pair("500>300", ""));
  Tap("btn_no");

  const auto pool = equip()->model->GetSummonPool(kForge);
  pool->is_use_gold = 0;
  for (const char* button : {"button_one", "button_ten"}) {
    Draw(button);
    EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("summon_djslbz", ItemUtils::TitleOf(kForgeTicket))) << button;
    EXPECT_EQ(UIManager::FindPanel<CommonConsumePanel>(), nullptr) << button;
  }
  pool->equip_id = 0;
  for (const char* button : {"button_one", "button_ten"}) {
    Draw(button);
    EXPECT_EQ(BaseMM::notice->LastTip(), "error! can not use equip, can not use gold") << button;
  }
  EXPECT_EQ(Sent(), 0);
  pool->equip_id = kForgeTicket;
  pool->is_use_gold = 1;

  Draw("button_one");
  Tap("btn_yes");
  WaitUntil("the draw", [&] { return Sent() == 1; });
  const auto request = sandbox.game.Requests<C2M_GET_EQUIP_ONE_EQUIP>().back();
  EXPECT_EQ(request->is_use_equip, 0);
  EXPECT_EQ(request->is_use_gold, 1);
  EXPECT_EQ(request->is_use_honor, 0);
  WaitUntil("the diamonds spent", [] { return Diamonds() == 300; });
  EXPECT_EQ(PluginMM::equip_summon->NextSummonExpire(), 0);
}

}  // namespace
}  // namespace dravik
