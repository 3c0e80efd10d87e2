#include "sandbox/player/errands.h"

#include "core/module/plugin_mm.h"
#include "data/entity/store/shop.h"
#include "features/chat/chat_control.h"
#include "features/mail/mail_box_control.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "sandbox/player/client_driver.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kGrove = 7;
constexpr int32_t kMarket = 1;
constexpr int32_t kScrolls = 4;
constexpr int32_t kWorldChat = 1;
/// Simulated seconds for an answer, refusals included.
constexpr double kAnswerSeconds = 2;

void Summon() { PluginMM::hero_summon->model->SummonTen(kGrove, 0, 0, 0, 0, 0, 0); }

void Buy() {
  const Ref<entity::ShopEquipBasic> entry = PluginMM::shop->model->GetShopItemInfoById(kScrolls, kMarket);
  if (entry) PluginMM::shop->model->SendBuy(entry, 1, ShopUtils::GetPrice(*entry, entry->have_buy_num));
}

/// Marks the first mail not read yet, which saves the marks; with all read, the marks are dropped unsaved, so that the
/// next round writes them again.
void ReadMail() {
  MailBoxControl& mailbox = *PluginMM::mailbox;
  const auto& mails = mailbox.model->MailRewardList;
  if (!mails) return mailbox.RequestMailData();
  for (const auto& mail : *mails) {
    if (mailbox.IsMailRead(static_cast<int32_t>(mail->id))) continue;
    return mailbox.SetMailRead(static_cast<int32_t>(mail->id));
  }
  mailbox.RemoveDelMail({});
}

/// A world message, whose echo goes into the history that is saved every ten seconds.
void Chat() {
  static int sent = 0;
  const Ref<ChatMessageItem> message = ChatMessageItem::GetMyMessageInfo(kWorldChat);
  message->chat_content = Format("Errand {0}", ++sent);
  PluginMM::chat->model->SendMsg(message);
}

}  // namespace

void Errands::Run(ClientDriver& driver, int rounds, const Optional<Files::Path>& answered) {
  driver.ReachHome();
  for (int round = 0; round < rounds; ++round) {
    for (void (*errand)() : {Summon, Buy, ReadMail, Chat}) {
      errand();
      ClientDriver::RunFor(kAnswerSeconds);
      if (!answered) continue;
      // Each frame of the driver begins once the client has every answer sent before it.
      driver.sandbox.game.ForEachSession([&](Session& session) {
        Files::Append(*answered, Format("{0} {1}\n", session.pid, driver.sandbox.game.SavesOf(session.pid)));
      });
    }
  }
}

void Errands::CheckAnswered(const ClientDriver& driver, const Files::Path& answered) {
  if (!Files::Exists(answered)) return;
  const std::string text = Files::ReadText(answered);
  // A kill may cut the last line short.
  const size_t end = text.rfind('\n');
  if (end == std::string::npos) return;
  const size_t start = text.rfind('\n', end - 1);
  const std::string line =
      text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
  uint32_t pid = 0;
  int64_t saves = 0;
  if (std::sscanf(line.c_str(), "%u %ld", &pid, &saves) != 2)
    throw FormatError(Format("{0}: \"{1}\"", answered.string(), line));
  const int64_t kept = driver.sandbox.game.SavesOf(pid);
  if (kept < saves) {
    throw Error(
        Format("the sandbox kept {0} saves of player {1}, of the {2} that the client was told of", kept, pid, saves));
  }
}

}  // namespace dravik::sandbox
