/*
 * Draws the chat window and turns its taps into model calls. `ChatPanel` owns the tabs: a tab
 * change is written to the static `SelectId`, announced, and passed to `ChatContentLogic` as a
 * channel number, upon which the content loads that channel's list. Each line of the list is a
 * `ChatItemComp`, which keeps its message and redraws itself when its voice starts or stops
 * playing. A sent text goes to the model only; it shows up, and the input line empties, when the
 * message comes back through `OnNewMessage`. The send mode, the channel and the unsent text
 * together decide which buttons show, so `updateSendBtn` has to run after a change of one of them.
 */
#include "features/chat/chat_panel.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/social_defs.h"
#include "data/entity/character.h"
#include "features/chat/chat_control.h"
#include "features/chat/voice/chat_voice_control.h"
#include "features/chat/voice/chat_voice_panel.h"
#include "features/gang/gang_control.h"
#include "features/role/character_control.h"
#include "features/role/other/other_player_control.h"
#include "features/role/system/lang_config.h"
#include "platform/host/clock.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/sdk_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/framework/ui_res_pack.h"
#include "ui/text/input/input_field.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/events/event_handlers.h"
#include "ui/widgets/events/ui_event_listener.h"
#include "ui/widgets/list/kept_items.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

using ChatDefs::CHAT_TYPE_WORLD;

namespace {

constexpr int32_t kGangJobMaster = 4;
constexpr int32_t kGangJobDeputy = 3;
constexpr int32_t kProfileWanfa = 2;
constexpr int32_t kAttack = 0;
constexpr int32_t kRecruitPost = 2;
constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";
constexpr std::string_view kFacePrefix = "face";
constexpr std::string_view kLangItemPrefix = "langitem";

ChatModel& Chat() { return *PluginMM::chat->model; }

// Borrowed from the character model and null while there is no character, so callers test it
// before use.
const entity::Character* Role() { return PluginMM::character->model->Character.get(); }

// A system message has an empty key and is never the player's own, whatever key the role has.
bool IsOwn(const ChatMessageItem& info) {
  const entity::Character* role = Role();
  return role && !info.unique_key.empty() && info.unique_key == role->unique_key;
}

}  // namespace

REGISTER_COMPONENT(ChatItemComp);

// Rows are reused, so both branches set every head icon on or off; one left out would keep the
// look of the row's former message. The level and nick written below go into the message object
// itself, which the list shares.
void ChatItemComp::updateChatItem(const Ref<ChatMessageItem>& info) {
  ++draws;
  _info = info;
  const Weak<SceneObject> go = sceneObject();
  const bool own = IsOwn(*info);
  mygui_ext::SetActive(go, "left", !own);
  mygui_ext::SetActive(go, "right", own);
  const Weak<SceneObject> side = mygui_ext::FindChild(go, own ? "right" : "left");
  const Weak<SceneObject> head = mygui_ext::FindChild(side, "head");
  // `ClickHead` reads the message back from this node, and `ClickBubble` from the bubble below.
  mygui_ext::SetData(head, Value(info));
  if (info->unique_key.empty()) {
    mygui_ext::SetSprite(head, "border", AtlasNameUtils::GetRoleHeadFrame(0, 0, 0));
    mygui_ext::SetActive(head, "icon_gm", true);
    mygui_ext::SetActive(head, "icon", false);
    mygui_ext::SetActive(head, "icon_pin", false);
  } else {
    mygui_ext::SetSprite(head, "border",
                         AtlasNameUtils::GetRoleHeadFrame(info->gender, info->head_frame_id, info->head_frame_id_time));
    PrefabUtils::UpdateHeadPin(mygui_ext::FindChild(head, "icon_pin"), info->head_drawing_pin_id,
                               info->head_drawing_pin_id_time);
    mygui_ext::SetActive(head, "icon_gm", false);
    mygui_ext::SetActive(head, "icon", true);
    mygui_ext::SetRawImage(head, "icon", AtlasNameUtils::GetRoleHeadPic(info->head_id));
  }
  // `IsOwn` has already found the role, so it is not null here. The player's own lines show the
  // present level, not the one at sending.
  if (own) info->level = Role()->level;
  const bool show_level = info->level != 0 && !info->unique_key.empty() && !info->is_gm;
  mygui_ext::SetActive(head, "level", show_level);
  if (show_level) mygui_ext::SetText(head, "level/Text", info->level);
  if (info->is_gm) info->nick = Lang::GetString("chat_sys");
  // A nick is free text: unescaped, markup characters in it would be read as rich text.
  mygui_ext::SetText(side, "role_name", RichTextParser::Escape(info->nick));
  const Weak<SceneObject> bubble = mygui_ext::FindChild(side, "dialog_info");
  mygui_ext::SetData(bubble, Value(info));
  mygui_ext::SetText(bubble, "time", ChatUtils::GetChatTime(*info));
  mygui_ext::SetText(bubble, "Text", ChatUtils::GetChatText(*info, false, isVoicePlay));
}

void ChatItemComp::Show(const Ref<ChatMessageItem>& info) {
  // The same message drawn again keeps its playing face. Another one starts silent, and the zeroed
  // time lets `OnUpdate` check its voice without waiting out the former message's interval.
  if (info != _info) {
    isVoicePlay = false;
    lasttime = 0;
  }
  updateChatItem(info);
}

// Polls the player instead of hearing an event: after a check at 10.0 the next one falls on the
// first frame at 10.5 or later. The row is redrawn only when the answer changed, so idle rows cost
// a comparison.
void ChatItemComp::OnUpdate() {
  if (!_info) return;
  const float now = HostClock::Time();
  if (now - lasttime < kVoiceCheckSeconds) return;
  lasttime = now;
  // The player's id can be empty too; without the first test each text message would then match it
  // and look as if it were playing.
  const bool playing = !_info->voice_id.empty() && _info->voice_id == PluginMM::chatvoice->PlayVoiceId();
  if (playing == isVoicePlay) return;
  isVoicePlay = playing;
  updateChatItem(_info);
}

ChatContentLogic::ChatContentLogic() : _kept_rows(New<KeptItems>()) {
  RefreshOn(Chat().OnNewMessage, &ChatContentLogic::OnNewMessage);
  RefreshOn(Chat().OnWorldLangChange, &ChatContentLogic::OnWorldLangChange);
  // Heard only while the window is shown: the right just granted there switches to voice at once.
  RefreshOn(PluginMM::sdk->OnVoiceRequestOk, &ChatContentLogic::OnVoiceRequestOk);
  ClickOn("btn_chat_face", &ChatContentLogic::ToggleFaces);
  // A tap on the face box itself leaves that box open, so that several faces can be picked in a
  // row.
  ClickOn("face_box", {this, [this] { m_moreFuncGo->SetActive(false); }});
  ClickOn("btn_more", &ChatContentLogic::ToggleMore);
  ClickOn("btn_fun_zhaomu", &ChatContentLogic::StartRecruiting);
  TapOn("btn_chat_voice", &ChatContentLogic::ClickVoiceSwitch);
  TapOn("btn_zhaomu", &ChatContentLogic::ClickZhaomu);
  TapOn("btn_send", &ChatContentLogic::ClickSend);
  TapOn("dialog_info", &ChatContentLogic::ClickBubble);
  TapOn("head", &ChatContentLogic::ClickHead);
}

void ChatContentLogic::TapOn(std::string id, void (ChatContentLogic::*method)()) {
  ClickOn(std::move(id), {this, [this, method] {
    CloseBoxes();
    (this->*method)();
  }});
}

void ChatContentLogic::OnCollectDepends(UIResPack& pack) { pack.AddItem("sa_chatface"); }

void ChatContentLogic::OnInit() {
  m_inputtext = FindChild<InputField>("chat_text_input");
  m_textlist = FindChild<List>("chat_list");
  m_textlist->KeepFreedItems(_kept_rows);
  m_chatScroll = FindChild<ScrollRect>("scroll_chat");
  m_emptygo = FindChild("no_info");
  m_faceboxgo = FindChild("face_box");
  m_moreFuncGo = FindChild("more_box");
  // The drag distance that cancels a recording, a quarter of the screen: 480 for a height of 1920.
  // It is read once here, so a later change of the screen's height does not move it.
  max_dist_y = static_cast<float>(Screen::Height()) / 4;
  if (const Weak<SceneObject> voice = FindChild("btn_voice_send")) voice->GetOrAddComponent<DragEventHandler>();
}

void ChatContentLogic::OnShow() {
  // Harmless when a connection is up or being made, as the call then returns at once.
  PluginMM::chatvoice->TryConnectVoiceChatServer();
  // Brings back the draft, which is static and so survives the closing of the window.
  m_inputtext->set_text(m_text);
}

void ChatContentLogic::OnUpdate() {
  // A key typed into the input line is text, not a command.
  if (Input::WasPressed(Key{'d'}) && !m_inputtext->isFocused()) m_textlist->MoveToLast(false);
}

void ChatContentLogic::OnTerm() {
  // Before the tree goes back to its pools, which would take the rows apart.
  m_textlist->RemoveAllItems();
}

void ChatContentLogic::OnRefresh() {
  // The tab may have been chosen by the opener, before the window showed.
  chat_type = ChatPanel::getChatType();
  ResetPage();
}

void ChatContentLogic::changePage() {
  // While hidden nothing is lost: `OnRefresh` takes the channel from the panel and loads it when
  // the window shows.
  if (Visible()) ResetPage();
}

// Leaves the voice or recruiting mode but keeps the unsent text. The buttons come last because
// they depend on the mode set first.
void ChatContentLogic::ResetPage() {
  m_send_mode = Normal_text_mode;
  LoadList();
  Redraw(true);
  m_faceboxgo->SetActive(false);
  m_moreFuncGo->SetActive(false);
  updateSendBtn();
}

void ChatContentLogic::LoadList() { m_msglist = Chat().getchatHistory(chat_type)->Show_list(Chat().curlang()); }

void ChatContentLogic::Redraw(bool scroll_to_end) {
  m_emptygo->SetActive(m_msglist->empty());
  m_textlist->UpdateItems(m_msglist, [](Weak<SceneObject> row, Ref<ChatMessageItem> info) {
    row->GetOrAddComponent<ChatItemComp>()->Show(info);
  });
  if (scroll_to_end) m_textlist->MoveToLast(false);
}

// Runs for the player's own echo as well as for others' lines. An own message clears the draft and
// always scrolls; another's scrolls only for a reader at the end. That question has to be asked
// before the append, since afterwards the last entry would be the new message itself.
void ChatContentLogic::OnNewMessage(Ref<ChatMessageItem> msg) {
  if (msg->chat_type != chat_type) return;
  bool scroll = true;
  if (IsOwn(*msg)) {
    m_text.clear();
    m_inputtext->set_text("");
  } else {
    scroll = IsReadingTheEnd();
  }
  // Appending one row is cheaper than redrawing all, but this list is not trimmed as the history
  // is. With 799 messages the new one is appended and makes 800; the next finds 800 > 799 and
  // reloads from the history, which keeps at most 400.
  if (static_cast<int32_t>(m_msglist->size()) > kListRoom - 1) {
    LoadList();
    Redraw(scroll);
  } else {
    m_msglist->push_back(msg);
    m_emptygo->SetActive(false);
    m_textlist->AppendItem(Value(msg));
    if (scroll) m_textlist->MoveToLast(false);
  }
  // A message in the shown channel ends the recruiting mode; voice mode stays, so that the player
  // can go on talking.
  if (m_send_mode == Gang_zhaomu_mode) m_send_mode = Normal_text_mode;
  updateSendBtn();
}

bool ChatContentLogic::IsReadingTheEnd() {
  // Only a reader at the end follows a new line. The view's end tells it, or a move there for the line before: that
  // line's row may not be laid out yet, or still slide into place, when lines come within a few frames of each other.
  const Weak<ScrollRect> view = m_textlist->scrollRect();
  // Without a scroll view the last row's visibility decides. An empty list counts as read to its
  // end, which also keeps `back()` away from an empty array.
  if (!view) return m_msglist->empty() || m_textlist->IsDataVisible(Value(m_msglist->back()), 0);
  return view->IsMoveTo() || view->IsAtBottom();
}

void ChatContentLogic::OnWorldLangChange() {
  // Only the world chat is filtered by language, so the guild's list stays as it is.
  if (chat_type == CHAT_TYPE_WORLD) ResetPage();
}

void ChatContentLogic::OnVoiceRequestOk() {
  // Completes the switch that `ClickVoiceSwitch` broke off to ask for the microphone.
  if (m_send_mode != Voice_mode) SetMode(Voice_mode);
}

void ChatContentLogic::SetMode(int32_t mode) {
  m_send_mode = mode;
  updateSendBtn();
}

// Hides all four buttons and then shows those of the mode, so none is left over from the mode
// before. On the world tab an empty line shows `btn_more`, and the first typed letter swaps it for
// `btn_send`; the guild tab shows `btn_send` even for an empty line, which `ClickSend` answers
// with a tip.
void ChatContentLogic::updateSendBtn() {
  for (const std::string_view button : {"btn_send", "btn_more", "btn_voice_send", "btn_zhaomu"})
    SetActive(button, false);
  SetSprite("btn_chat_voice/pic", m_send_mode == Voice_mode ? "chat/btn_keyboard" : "chat/btn_chat_voice");
  SetActive("chat_text_input", m_send_mode != Voice_mode);
  if (m_send_mode == Voice_mode) {
    SetActive("btn_voice_send", true);
  } else if (m_send_mode == Gang_zhaomu_mode) {
    SetText("chat_text_input/Placeholder", Lang::GetString("chat_tip5"));
    SetActive("btn_zhaomu", true);
    const int32_t free = PluginMM::gang->GetGangWorldFreeCnt();
    SetText("btn_zhaomu/number", free);
    rect_ext::SetGrayAll(FindChild("btn_zhaomu"), free < 1);
  } else {
    if (chat_type == CHAT_TYPE_WORLD) {
      SetActive("btn_send", !m_text.empty());
      SetActive("btn_more", m_text.empty());
    } else {
      SetActive("btn_send", true);
    }
    // Takes away the hint that the recruiting mode put into the same input line.
    SetText("chat_text_input/Placeholder", "");
  }
}

void ChatContentLogic::OnChange(const std::string& id) {
  if (id != "chat_text_input") return;
  m_text = m_inputtext->text();
  updateSendBtn();
}

// Returns true when the id names a face, even if there was no room to add it; `OnClick` closes the
// boxes only on false.
bool ChatContentLogic::ClickFace(const std::string& id) {
  if (!id.starts_with(kFacePrefix)) return false;
  const std::string digits = id.substr(kFacePrefix.size());
  // Only digits may follow the prefix, so an id such as `face_box` is not taken for a face.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  // A limit of 0 or less means none. The length is counted in UTF-16 units, not in bytes, so a
  // letter of several bytes does not use up the room early.
  const int32_t limit = m_inputtext->characterLimit;
  if (limit > 0 && Utf16Length(m_text) >= limit) return true;
  // Pads the number to three digits: `face7` gives `#007`, and `face1234` gives `#1234`. Taking
  // the larger of both sizes first keeps the unsigned subtraction from wrapping around for numbers
  // longer than three digits.
  m_text += "#" + std::string(std::max<size_t>(kFaceDigits, digits.size()) - digits.size(), '0') + digits;
  m_inputtext->set_text(m_text);
  updateSendBtn();
  return true;
}

// A face is named by its number; any other tap closes both boxes.
void ChatContentLogic::OnClick(const std::string& id) {
  if (!ClickFace(id)) CloseBoxes();
}

void ChatContentLogic::CloseBoxes() {
  m_faceboxgo->SetActive(false);
  m_moreFuncGo->SetActive(false);
}

void ChatContentLogic::ToggleFaces() {
  // Read before `CloseBoxes`: afterwards the box would always be found closed, and a second tap
  // would open it again instead of closing it.
  const bool open = !m_faceboxgo->IsActiveSelf();
  CloseBoxes();
  m_faceboxgo->SetActive(open);
}

void ChatContentLogic::ToggleMore() {
  const bool open = !m_moreFuncGo->IsActiveSelf();
  CloseBoxes();
  m_moreFuncGo->SetActive(open);
}

void ChatContentLogic::StartRecruiting() {
  m_faceboxgo->SetActive(false);
  const int32_t job = PluginMM::gang->SelfGangJob();
  // Every other job gets a tip, and the mode stays as it was.
  if (job != kGangJobMaster && job != kGangJobDeputy) {
    BaseMM::notice->ShowTip(Lang::GetString("gang_cmd_no_right"));
    return;
  }
  SetMode(Gang_zhaomu_mode);
}

void ChatContentLogic::ClickVoiceSwitch() {
  // Tested before the microphone right, so that the player is not asked for it while there is no
  // voice server to talk to.
  if (!PluginMM::chatvoice->IsConnected()) {
    BaseMM::notice->ShowTip(Lang::GetString("chat_tip8"));
    return;
  }
  // Only asks and returns, with the mode unchanged; the answer arrives later through
  // `OnVoiceRequestOk`.
  if (BuilderConfig::is_android && !PluginMM::sdk->microphone_granted) {
    App::sdk->Call("requestRight", {Value(std::string(kMicrophone)), Value(SdkControl::VOICE_REQUEST)});
    return;
  }
  SetMode(m_send_mode == Voice_mode ? Normal_text_mode : Voice_mode);
}

void ChatContentLogic::ClickZhaomu() {
  if (m_text.empty()) {
    BaseMM::notice->ShowTip(Lang::GetString("common_kong"));
    return;
  }
  // On a false result the normal mode returns at once. Otherwise the recruiting mode and the text
  // stay until a message arrives in `OnNewMessage`.
  if (!PluginMM::gang->SendGangCmd(m_text, kRecruitPost)) SetMode(Normal_text_mode);
}

void ChatContentLogic::ClickSend() {
  if (m_text.empty()) {
    BaseMM::notice->ShowTip(Lang::GetString("common_kong"));
    return;
  }
  const Ref<ChatMessageItem> item = ChatMessageItem::GetMyMessageInfo(chat_type);
  item->chat_content = m_text;
  // The input is not cleared here but by the echo in `OnNewMessage`, so a text that never comes
  // back can be sent again.
  Chat().SendMsg(item);
}

// A voice message plays and is done. In a text the pointer's position is tested against the links,
// so a tap beside a link does nothing.
void ChatContentLogic::ClickBubble() {
  const Ref<ChatMessageItem> info = SenderData<ChatMessageItem>();
  if (!info) return;
  if (!info->voice_id.empty()) {
    PluginMM::chatvoice->PlayVoice(voice_type, info->voice_id);
    return;
  }
  const Weak<Text> text = mygui_ext::FindChild<Text>(_cur_sender->sceneObject(), "Text");
  if (!text || !_cur_event_data || !_cur_event_data->pointerEventData) return;
  if (const Optional<std::string> link = text->TestHit(*_cur_event_data->pointerEventData))
    PluginMM::chat->OnClickChatLink(*link);
}

void ChatContentLogic::ClickHead() {
  const Ref<ChatMessageItem> info = SenderData<ChatMessageItem>();
  // A system message has no player behind it whose profile could be opened.
  if (!info || info->unique_key.empty()) return;
  // The menu's callback runs later, so it holds its own copy of the key and does not depend on the
  // row or its message.
  const std::string key = info->unique_key;
  CommonMenuPanel::Show({New<SimpleMenuItem>(Lang::GetString("chat_tip4"))}, [key](const Ref<SimpleMenuItem>&) {
    PluginMM::other->ShowOtherPlayerPanel(key, kProfileWanfa, kAttack);
  }, _cur_sender->sceneObject());
}

// Only the vertical way counts, up or down alike: from y 300 to 820 is 520, past a limit of 480.
// Without pointer data the last known distance stands in.
float ChatContentLogic::DragDistance() const {
  if (!_cur_event_data || !_cur_event_data->pointerEventData) return last_dy;
  return std::abs(m_start_pos.y - _cur_event_data->pointerEventData->position.y);
}

void ChatContentLogic::OnDown(const std::string& id) {
  if (id != "btn_voice_send") return;
  m_audioBtnIsdown = true;
  // Forgets the last press; a distance left from a cancelled one would make `OnDrag` see a
  // crossing that did not happen.
  last_dy = 0;
  if (_cur_event_data && _cur_event_data->pointerEventData) m_start_pos = _cur_event_data->pointerEventData->position;
  ShowVoicePanel(false);
}

void ChatContentLogic::OnDrag(const std::string& id) {
  if (id != "btn_voice_send" || !m_audioBtnIsdown) return;
  const float dy = DragDistance();
  // Switches the look only on crossing the limit, not at each move. With a limit of 480, going
  // from 470 to 485 shows the cancel look, 485 to 490 changes nothing, and a return to 470 shows
  // the recording look again.
  if (dy >= max_dist_y && last_dy < max_dist_y) ShowVoicePanel(true);
  else if (dy < max_dist_y && last_dy >= max_dist_y) ShowVoicePanel(false);
  last_dy = dy;
}

// Where the finger is released does not matter, since a cancelling drag leaves the button. The
// flag lets one press end only once.
void ChatContentLogic::OnUp(const std::string& id, bool /*is_same_go*/) {
  if (id != "btn_voice_send" || !m_audioBtnIsdown) return;
  m_audioBtnIsdown = false;
  HideVoicePanel();
  // The release cancels where the look said it would: at or beyond the distance.
  if (DragDistance() >= max_dist_y) PluginMM::chatvoice->CancelRecord();
  else PluginMM::chatvoice->StopRecord(chat_type, voice_type);
}

void ChatContentLogic::ShowVoicePanel(bool cancel_look) {
  ChatVoicePanel::ShowPanel(chat_type, voice_type, cancel_look);
}

void ChatContentLogic::HideVoicePanel() { ChatVoicePanel::HidePanel(); }

ChatPanel::ChatPanel() : MyPanel2(Dialog("chat_panel")) {
  m_contentLogic = AddChild<ChatContentLogic>("chatbox");
  ClickOn("btn_language", {this, [this] { ShowLanguageMenu(!m_filter_menuGo->IsActiveSelf()); }});
  ClickOnData(&ChatPanel::PickLanguage);
  RefreshOn(UILogic::InputEvent, &ChatPanel::OnAnyInput);
}

void ChatPanel::OnInit() { m_filter_menuGo->SetActive(false); }

void ChatPanel::OnInitComp(const std::string& id) {
  // Sets the group to the kept tab, so the window opens on the one last chosen or on the one its
  // opener wrote into `SelectId`.
  if (id == "selecttab") m_selctGroup->SelectItemById(SelectId);
}

void ChatPanel::UpdateLanguageButton() {
  const bool world = getChatType() == CHAT_TYPE_WORLD;
  _language->SetActive(world);
  if (world) mygui_ext::SetText(_language.get(), "Text", ToUpper(Chat().curlang()));
}

void ChatPanel::ShowLanguageMenu(bool show) {
  m_filter_menuGo->SetActive(show);
  // The list is filled only on opening, which also marks the current language afresh; closing,
  // called on many taps, stays cheap.
  if (!show) return;
  const Array<Ref<LangInfo>> langs = LangConfig::GetValidLangs(true);
  FindChild<List>("langbox")->UpdateItems(langs, [](Weak<SceneObject> row, Ref<LangInfo> lang) {
    row->name = std::string(kLangItemPrefix) + lang->lang_id;
    mygui_ext::SetText(row, "Text", lang->title);
    mygui_ext::SetText(row, "select/Text", lang->title);
    mygui_ext::SetActive(row, "select", lang->lang_id == PluginMM::chat->model->curlang());
  });
}

void ChatPanel::PickLanguage(const Ref<LangInfo>& lang) {
  // Set first, since the button's text is read back from the model. The content is not touched
  // here: it reloads when it hears `OnWorldLangChange`.
  Chat().set_curlang(lang->lang_id);
  UpdateLanguageButton();
  ShowLanguageMenu(false);
}

// Any other tap closes the language menu.
void ChatPanel::OnClick(const std::string& /*id*/) { ShowLanguageMenu(false); }

void ChatPanel::OnAnyInput(InputType type, const Weak<UIBehaviour>& widget) {
  if (type != InputType::ClickStart || !widget || !m_contentLogic->sceneObject()) return;
  // Presses outside the content are left alone. Closing the menu already at the press on
  // `btn_language` would let that button's toggle find it closed and open it again.
  if (widget->sceneObject()->IsChildOf(m_contentLogic->sceneObject())) ShowLanguageMenu(false);
}

// Runs before the toggle changes, so cancelling keeps the present tab. A player without a guild
// cannot enter the guild tab, and a missing character counts as having none.
void ChatPanel::OnPreChange(const std::string& id) {
  if (id != "selecttab" || !_cur_event_data) return;
  const Weak<Toggle> toggle = As<Toggle>(_cur_event_data->item);
  if (!toggle || toggle->isOn() || toggle->name() != Gang) return;
  const entity::Character* role = Role();
  if (role && role->gang_id != 0) return;
  BaseMM::notice->ShowTip(Lang::GetString("chat_tip3"));
  _cur_event_data->canceled = true;
}

void ChatPanel::OnChange(const std::string& id) {
  if (id != "selecttab") return;
  const Weak<Toggle> selected = m_selctGroup->GetSelectedItem();
  if (!selected) return;
  // Set before the event and before `getChatType`, which both go by it. The content likewise gets
  // its channel before `changePage`, or it would load the former tab's messages.
  SelectId = selected->name();
  Chat().OnChatTypeChange.Invoke();
  m_contentLogic->chat_type = getChatType();
  m_contentLogic->changePage();
  UpdateLanguageButton();
}

}  // namespace dravik
