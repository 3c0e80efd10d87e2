/*
 * Draws the last messages of one channel as a strip and folds or opens its text area. The
 * constructor ties refreshes to the chat model's events, so a new message, a finished history
 * query or a change of tab leads to OnRefresh, which cuts the tail off the filtered history and
 * passes it to FillList. FillList gives each row a component that decides on its own updates
 * whether the ellipsis shows. The fold state is shared by the strips, while the hiding task and
 * the text area belong to one.
 */
#include "features/chat/chat_logic.h"

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/social_defs.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_panel.h"
#include "resource/lang/lang.h"
#include "ui/framework/ui_res_pack.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using ChatDefs::CHAT_TYPE_GANG;

namespace {

ChatModel& Chat() { return *PluginMM::chat->model; }

/// The name with its spaces made unbreakable: the strip's row is one line high and wraps at spaces, so a name of two
/// words that met the line's end would show only its first.
std::string UnbrokenName(std::string_view nick) {
  std::string name;
  for (const char c : nick) c == ' ' ? name += "\u00A0" : name += c;
  return name;
}

}  // namespace

REGISTER_COMPONENT(ChatEllipsisComp);

void ChatEllipsisComp::OnUpdate() {
  const Weak<Text> text = TextGo ? TextGo->GetComponent<Text>() : nullptr;
  if (!text || !Elipsis) return;
  preh = text->GetBestSize(1);
  prew = text->GetBestSize(0);
  if (text->text() == lastTextStr) return;
  lastTextStr = text->text();
  // The slack keeps a text of about the rectangle's height from counting as overflow: in a
  // rectangle 30 high, 40 shows no mark and 41 does.
  Elipsis->SetActive(preh > text->rectTransform()->LocalRect().height + kOverflowUnits);
}

ChatLogic::ChatLogic() {
  ChatModel& chat = Chat();
  RefreshOn(chat.OnLastGetOk);
  RefreshOn(chat.OnChatTypeChange);
  RefreshOn(chat.OnNewMessage);
  RefreshOn(chat.OnWorldLangChange, &ChatLogic::OnLangChange);
  RefreshOn(PluginMM::funopen->model->OpenChangeEvent);
  ClickOn("text_info", &ChatLogic::OpenChat);
  ClickOn("btn_chat", &ChatLogic::Fold);
}

void ChatLogic::OnCollectDepends(UIResPack& pack) { pack.AddItem("sa_chatface"); }

void ChatLogic::OnInit() {
  m_texginfoGo = FindChild("text_info");
  m_textList = FindChild<List>("text_info/textlist");
}

void ChatLogic::OnLangChange() {
  // The language filters the world channel alone, so a strip fixed on the guild has nothing to
  // redraw. 0 is let through because the tab it follows may be the world.
  if (ChatType == 0 || ChatType == 1) OnRefresh();
}

void ChatLogic::OnRefresh() {
  const bool open = IsFuncOpen(OpenFuncDefs::ID_CHAT);
  const bool text_shown = open && max_mode;
  m_texginfoGo->SetActive(text_shown);
  // Does not depend on max_mode: a folded strip keeps its button, or it could not be opened again.
  SetActive("btn_chat", open && ShowChatBtn);
  if (!open) return;
  const int32_t channel = ChatType != 0 ? ChatType : ChatPanel::getChatType();
  const SharedArray<Ref<ChatMessageItem>> all = Chat().getchatHistory(channel)->Show_list(Chat().curlang());
  mesglist = SharedArray<Ref<ChatMessageItem>>::Make();
  // With 5 messages and ShowNum 2 the loop takes indexes 3 and 4. With 1 message the start would
  // be -1, which max lifts to 0.
  for (int i = std::max(0, all.size() - ShowNum); i < all.size(); ++i) mesglist->push_back((*all)[i]);
  if (text_shown) FillList();
}

void ChatLogic::FillList() {
  m_textList->UpdateItems(mesglist, [](Weak<SceneObject> row, Ref<ChatMessageItem> message) {
    mygui_ext::SetSprite(row, "type_icon", ChatUtils::GetChatTypeIcon(message->chat_type));
    if (message->is_gm) message->nick = Lang::GetString("chat_sys");
    const Weak<SceneObject> text = mygui_ext::FindChild(row, "text");
    // The nick is escaped before it is set into the markup, so tags in it are not read as the
    // strip's own.
    mygui_ext::SetText(text,
                       Format("<color=green1>【{0}】</color>{1}", UnbrokenName(RichTextParser::Escape(message->nick)),
                              ChatUtils::GetChatText(*message, false, false)));
    // A row that is filled again keeps its one component instead of gaining another.
    const Weak<ChatEllipsisComp> ellipsis = row->GetOrAddComponent<ChatEllipsisComp>();
    ellipsis->TextGo = text;
    ellipsis->Elipsis = mygui_ext::FindChild(row, "elipsis");
  });
}

void ChatLogic::OpenChat() { PluginMM::chat->ShowChatPanel(ChatType == CHAT_TYPE_GANG ? ChatPanel::Gang : ""); }

void ChatLogic::Fold() {
  // Asks this strip's own area, not max_mode, which another strip may have switched since.
  if (m_texginfoGo->IsActiveSelf()) {
    max_mode = false;
    PlayAnim("text_info", "chat_info_hide");
    StartTask("hide_chatbar", HideChatbar());
  } else {
    // Stopped before the area is shown, because the pending task ends by hiding it.
    StopTask("hide_chatbar");
    max_mode = true;
    m_texginfoGo->SetActive(true);
    OnRefresh();
    PlayAnim("text_info", "chat_info_show");
  }
}

Routine ChatLogic::HideChatbar() {
  // The callback holds its own weak handle, so an area destroyed during the wait is simply
  // skipped.
  const Weak<SceneObject> area = m_texginfoGo;
  Task::SetLeave([area] {
    if (area) area->SetActive(false);
  });
  co_yield kHideWaitMs;
}

}  // namespace dravik
