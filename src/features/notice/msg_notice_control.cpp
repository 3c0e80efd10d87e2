/*
 * Takes the server's notices from the network to the screen. The model replaces its queue and
 * passes on read confirmations by events; a broadcast it turns into text, tests against the
 * player's scene and stage, and then either shows in a box, answers with an award request or hands
 * to the control. The control tests the links inside the text against the player's level and
 * unlocked functions, and sends what remains to the banner or the chat.
 */
#include "features/notice/msg_notice_control.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/scene.h"
#include "features/activity/period/period_activity_control.h"
#include "features/chat/chat_control.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

using namespace PackNotice;

constexpr int32_t kBoxEverywhere = -1;
constexpr int32_t kActivityAward = 2;
constexpr int32_t kFirstChatType = 100;
// One less than the first chat type, so that channels count from 1: 100 - 99 = 1.
constexpr int32_t kChatTypeOffset = 99;

/// The number of the first match's group, or absent without a match.
Optional<int32_t> FirstNumber(const Regex& pattern, std::string_view text) {
  // The pattern must hold a capture group: with m_matchLevel, "<link level=30>" gives 30.
  const Optional<Regex::Match> match = pattern.Find(text);
  if (!match) return std::nullopt;
  return ConvertUtils::ToInt(std::string(match->groups[1]), 0);
}

}  // namespace

void MsgNoticeModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &MsgNoticeModel::RecvM2C_NOTICE_QUEUE);
  OpcodeMap::AddCallback(this, &MsgNoticeModel::RecvM2C_NOTICE_QUEUE_READ);
  OpcodeMap::AddCallback(this, &MsgNoticeModel::RecvBroadCast);
}

void MsgNoticeModel::SendC2M_NOTICE_QUEUE_READ(int32_t id) {
  Network::SendProbuf(Make<C2M_NOTICE_QUEUE_READ>([&](auto& r) { r.id = id; }));
}

Ref<QueueNoticeMsg> MsgNoticeModel::GetNoticeBySortId(int32_t sort_id) const {
  return msglist->Find([&](const Ref<QueueNoticeMsg>& msg) { return msg->queue_sort_id == sort_id; });
}

void MsgNoticeModel::RecvM2C_NOTICE_QUEUE(Ref<M2C_NOTICE_QUEUE> reply) {
  // Each message carries the whole queue, so a new array replaces the list, and it is filled
  // before the listeners hear of it.
  msglist = SharedArray<Ref<QueueNoticeMsg>>::Make();
  for (const auto& msg : reply->msgs) msglist->push_back(msg);
  RecvNoticeQueue.Invoke();
}

// The list itself stays as it is here; taking the read notice out is left to the listeners.
void MsgNoticeModel::RecvM2C_NOTICE_QUEUE_READ(Ref<M2C_NOTICE_QUEUE_READ> reply) { RecvNoticeRead.Invoke(reply->id); }

void MsgNoticeModel::RecvBroadCast(Ref<B2C_NOTICE_NOTICE> notice) {
  auto params = SharedArray<std::string>::Make();
  for (const std::string& param : notice->msg_params) params->push_back(param);
  const std::string desc = NoticeControl::GetServerString(notice->msg_id, params);
  const std::string text = notice->msg_list ? LangUtils::GetServerLangStr(*notice->msg_list).value_or("") : "";
  if (!notice->scene_sort_ids.empty()) {
    // The box comes before the other tests: neither the stage nor `sort_id` counts, and it shows
    // `desc` even when a ready text came along.
    if (notice->scene_sort_ids->Contains(kBoxEverywhere)) {
      CommonMessagePanel::ShowOk("", desc, {}, {}, 0, TextAnchor::UpperCenter);
      return;
    }
    const auto& scene = PluginMM::scene->model->SceneBase;
    // A broadcast bound to scenes is dropped while the player is in none.
    if (!scene || !notice->scene_sort_ids->Contains(scene->scene_sort_id)) return;
  }
  const int32_t stage = notice->tollgate_id.value_or(0);
  const auto& role = PluginMM::character->model->Character;
  // For stage 12 a player who has reached 11 sees nothing, one at 12 does. An absent stage counts
  // as 0 and sets no bound.
  if (stage != 0 && role && role->max_tollgate_id < stage) return;
  if (notice->sort_id == kActivityAward) {
    PluginMM::period_activity->model->SendC2M_GET_ACTIVE_SEND_ACTIVE_AWARD();
    return;
  }
  // A ready text in the player's language wins over the one built from `msg_id`.
  control->ShowBroadcast(text.empty() ? desc : text, notice->sort_id);
}

void MsgNoticeControl::ShowBroadcast(const std::string& msg, int32_t messagetype) {
  const FuncOpenControl& unlock = *PluginMM::funopen;
  if (!unlock.IsFuncOpen(OpenFuncDefs::ID_SYS_BROADCAST)) return;
  const auto& role = PluginMM::character->model->Character;
  // Without a character a text that names a level is dropped, unlike in the stage test of the
  // model. A text without such a link passes.
  if (const Optional<int32_t> level = FirstNumber(m_matchLevel, msg); level && (!role || role->level < *level)) return;
  if (const Optional<int32_t> func = FirstNumber(m_matchFunString, msg); func && !unlock.IsFuncOpen(*func)) return;
  if (const Optional<int32_t> func = FirstNumber(m_matchActive, msg); func && !unlock.IsFuncOpen(*func)) return;
  if (messagetype < kFirstChatType) {
    BaseMM::notice->ShowBroadcast(msg, messagetype);
    return;
  }
  // A chat type is one byte: a larger one would wrap into a channel that the server never named.
  const int32_t chat_type = messagetype - kChatTypeOffset;
  // Type 354 gives 255, the last that fits; 355 gives 256 and is only logged.
  if (chat_type > std::numeric_limits<uint8_t>::max()) {
    return Log::LogError("broadcast {0} names no chat channel: {1}", messagetype, msg);
  }
  // The item starts as a message of the player's own, so its text, key and sender mark are
  // replaced before it joins the chat.
  const Ref<ChatMessageItem> item = ChatMessageItem::GetMyMessageInfo(chat_type);
  item->chat_content = msg;
  item->unique_key.clear();
  item->is_gm = true;
  PluginMM::chat->model->AddOneMsg(item);
}

}  // namespace dravik
