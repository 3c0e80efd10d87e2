#include "core/module/plugin_mm.h"
#include "data/entity/store/shop.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/mail/mail_box_control.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "net/codec/pb_encode.h"
#include "net/records/reward.h"
#include "net/status/network_status_panel.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/gang/guilds.h"
#include "sandbox/server/heroes/summons.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
namespace {

using namespace sandbox;

constexpr int32_t kGrove = 7;
constexpr int32_t kMarket = 1;
constexpr int32_t kScrolls = 4;

/// What the server holds of the player that a restart must not lose, in the codec's bytes.
struct Held {
  Bytes heroes;
  Bytes pieces;
  Bytes bag;
  Bytes campaign;
  int32_t passed = 0;  ///< The furthest stage.
  bool operator==(const Held&) const = default;
};

class KeptPlayers : public PlayTest {
 protected:
  /// None unless exactly one player is online.
  Optional<Held> HeldNow() {
    Held held;
    int sessions = 0;
    sandbox.game.ForEachSession([&](Session& session) {
      ++sessions;
      const Account& account = AccountOf(session);
      const auto heroes = New<Account>();
      heroes->heroes = account.heroes;
      held.heroes = CPBEncode::ToPayload(*heroes);
      const auto pieces = New<Account>();
      pieces->pieces = account.pieces;
      held.pieces = CPBEncode::ToPayload(*pieces);
      const auto bag = New<Account>();
      bag->bag = account.bag;
      held.bag = CPBEncode::ToPayload(*bag);
      held.campaign = CPBEncode::ToPayload(SubjectOf<Campaign>(session));
      held.passed = SubjectOf<Campaign>(session).pass_tollgate_id;
    });
    if (sessions != 1) return std::nullopt;
    return held;
  }

  static int HeroCount() { return PluginMM::hero->model->heroList.size(); }

  static bool IsClaimed(uint32_t mail_id) {
    for (const auto& mail : PluginMM::mailbox->model->MailRewardList) {
      if (mail->id == mail_id) return mail->status == 1;
    }
    return false;
  }

  static Ref<PackReward::Reward> FirstMailWithItems() {
    for (const auto& mail : PluginMM::mailbox->model->MailRewardList) {
      if (mail->status == 0 && mail->incomes && !mail->incomes->equips.empty()) return mail;
    }
    return nullptr;
  }
};

// A player who played a stage, summoned, bought and claimed a mail finds it all again once the sandbox has started anew
// on the same database, and what the server holds of them, and of all its players, reads back byte for byte.
TEST_F(KeptPlayers, ARestartedSandboxFindsThePlayerWhereTheyLeft) {
  const Files::Path database = TestFolder() / "players.db";
  sandbox.game.KeepPlayersIn(database);
  EnterGame();
  Player player;
  player.ReachHomeOrBoard();
  SeedFights(1);
  SeedSummons(1);
  ASSERT_TRUE(player.PlayBattle().is_win);
  player.ReachHomeOrBoard();
  ASSERT_TRUE(IsHome());

  const Held played = *HeldNow();

  PluginMM::hero_summon->model->SummonOne(kGrove, false, false, true, 0, false);
  // A hero that the roster has already comes as fragments, into the bag.
  WaitUntil("the summoned hero", [&] { return *HeldNow() != played; });
  const Held summoned = *HeldNow();
  const Ref<entity::ShopEquipBasic> entry = PluginMM::shop->model->GetShopItemInfoById(kScrolls, kMarket);
  ASSERT_TRUE(entry);
  PluginMM::shop->model->SendBuy(entry, 1, ShopUtils::GetPrice(*entry, entry->have_buy_num));
  WaitUntil("the purchase", [&] { return HeldNow()->bag != summoned.bag; });
  PluginMM::mailbox->RequestMailData();
  WaitUntil("the mails", [] { return FirstMailWithItems() != nullptr; });
  const Ref<PackReward::Reward> mail = FirstMailWithItems();
  const uint32_t mail_id = mail->id;
  PluginMM::mailbox->model->FetchReward(mail_id, mail->sort_id);
  WaitUntil("the mail's items", [&] { return IsClaimed(mail_id); });
  // What the server keeps for everybody is kept too, such as a guild founded since.
  int32_t next_guild = 0;
  sandbox.game.ForEachSession([&](Session& /*session*/) { next_guild = ServerGuilds().next_id += 3; });
  RunFor(1);
  const Optional<Held> before = HeldNow();
  ASSERT_TRUE(before);
  const int heroes = HeroCount();
  ASSERT_GT(heroes, 0);

  sandbox.game.KeepPlayersIn(database);
  // The player is told of the lost connection at home, and logs in again with a tap.
  WaitForPanel<NetworkStatusPanel>();
  RunFor(3);
  Tap("btn_ok");
  WaitForPhase("online");
  ReachHome();
  EXPECT_EQ(HeldNow(), before);
  sandbox.game.ForEachSession([&](Session& /*session*/) { EXPECT_EQ(ServerGuilds().next_id, next_guild); });
  // The mails as the server lists them now, not as the client kept them.
  PluginMM::mailbox->model->MailRewardList = nullptr;
  PluginMM::mailbox->RequestMailData();
  WaitUntil("the claimed mail listed again", [&] { return IsClaimed(mail_id); });
  WaitUntil("the roster again", [&] { return HeroCount() == heroes; });
  EXPECT_GT(before->passed, 0) << "a stage was passed";
}

// A players' file that could not be read is kept aside, and the player, who meets the game's opening anew, reads why in
// a box: once, not again at the next login.
TEST_F(KeptPlayers, APlayerReadsOnceThatTheFileCouldNotBeRead) {
  const Files::Path database = TestFolder() / "players.db";
  Files::Write(database, std::string());
  sandbox.game.KeepPlayersIn(database);
  EnterGame();
  const Ref<CommonMessagePanel> box = WaitForPanel<CommonMessagePanel>();
  EXPECT_EQ(mygui_ext::GetText(box->FindChild("content")),
            "The server could not read its saved games and has kept them aside: your game begins anew.");
  Tap("btn1");
  WaitUntil("the box closed", [] { return !UIManager::FindPanel<CommonMessagePanel>(); });

  sandbox.game.ForEachSession([](Session& session) { session.Close(); });
  WaitForPanel<NetworkStatusPanel>();
  RunFor(3);
  Tap("btn_ok");
  WaitForPhase("online");
  ReachHome();
  RunFor(1);
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
}

}  // namespace
}  // namespace dravik
