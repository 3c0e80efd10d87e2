#pragma once

#include "features/chat/chat_model.h"
#include "platform/scene/component.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class InputField;
struct LangInfo;
class KeptItems;
class List;
class ScrollRect;
class ToggleGroup;

/// One row of the chat window: the sender's head, name and level on the side of the sender, and the bubble.
class ChatItemComp final : public Component {
 public:
  RECORD(ChatItemComp, Component);

  static constexpr float kVoiceCheckSeconds = 0.5F;

  void updateChatItem(const Ref<ChatMessageItem>& info);
  /// Draws a message into the row, as a row built anew would: one kept from another message forgets its voice's look.
  void Show(const Ref<ChatMessageItem>& info);

  /// Rows drawn since the start, for the measures of what a message or an idle frame costs.
  static inline int64_t draws = 0;

  MEMBER(bool, isVoicePlay);
  MEMBER(float, lasttime);

 private:
  void OnUpdate() override;

  Ref<ChatMessageItem> _info;
};

/// The chat window's list, input line, faces, more-functions box, guild recruitment and hold-to-talk button.
class ChatContentLogic : public UILogic {
 public:
  static constexpr int32_t Normal_text_mode = 1;
  static constexpr int32_t Gang_zhaomu_mode = 2;
  static constexpr int32_t Voice_mode = 3;
  static constexpr int32_t kListRoom = 800;
  static constexpr int32_t kFaceDigits = 3;

  ChatContentLogic();

  /// While shown, `ResetPage`.
  void changePage();
  void updateSendBtn();

  int32_t m_send_mode = Normal_text_mode;
  int32_t chat_type = 1;
  int32_t voice_type = 1;
  /// The unsent input; it outlives the window.
  static inline std::string m_text;
  SharedArray<Ref<ChatMessageItem>> m_msglist = SharedArray<Ref<ChatMessageItem>>::Make();

 private:
  void OnInit() override;
  void OnShow() override;
  /// The open tab's messages, drawn anew.
  void OnRefresh() override;
  void OnUpdate() override;
  void OnTerm() override;
  /// Normal mode, the list loaded again and drawn, the face and more boxes closed.
  void ResetPage();
  void OnCollectDepends(UIResPack& pack) override;
  void OnClick(const std::string& id) override;
  void OnChange(const std::string& id) override;
  void OnDown(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  void OnUp(const std::string& id, bool is_same_go) override;

  void LoadList();
  void Redraw(bool scroll_to_end);
  void OnNewMessage(Ref<ChatMessageItem> msg);
  bool IsReadingTheEnd();
  void OnWorldLangChange();
  void OnVoiceRequestOk();
  /// A button that closes the faces' and the more-functions boxes before its method, as every other tap does.
  void TapOn(std::string id, void (ChatContentLogic::*method)());
  bool ClickFace(const std::string& id);
  void CloseBoxes();
  void ToggleFaces();
  void ToggleMore();
  void StartRecruiting();
  void ClickVoiceSwitch();
  void ClickZhaomu();
  void ClickSend();
  void ClickBubble();
  void ClickHead();
  void SetMode(int32_t mode);
  /// The recording window, in its recording or its cancel look.
  void ShowVoicePanel(bool cancel_look);
  void HideVoicePanel();
  float DragDistance() const;

  /// The list's rows, built once and drawn again at each opening and scroll.
  const Ref<KeptItems> _kept_rows;
  Weak<InputField> m_inputtext;
  Weak<List> m_textlist;
  Weak<ScrollRect> m_chatScroll;
  Weak<SceneObject> m_emptygo;
  Weak<SceneObject> m_faceboxgo;
  Weak<SceneObject> m_moreFuncGo;
  Vector2 m_start_pos;
  float max_dist_y = 0;
  bool m_audioBtnIsdown = false;
  float last_dy = 0;
};

/// The chat window: the world and guild tabs, the world language menu, and the content.
class ChatPanel : public MyPanel2 {
 public:
  static constexpr std::string_view World = "tap_world";
  static constexpr std::string_view Gang = "tap_gang";
  /// The chosen tab; it outlives the window and the strips follow it.
  static inline std::string SelectId = std::string(World);

  ChatPanel();

  /// 1 on the world tab, else 2.
  static int32_t getChatType() { return SelectId == World ? 1 : 2; }

  Ref<ChatContentLogic> m_contentLogic;

 private:
  void OnInit() override;
  void OnInitComp(const std::string& id) override;
  void OnRefresh() override { UpdateLanguageButton(); }
  void OnClick(const std::string& id) override;
  /// The content hears its own widgets, so its clicks reach the window only here, before they run.
  void OnAnyInput(InputType type, const Weak<UIBehaviour>& widget);
  void OnPreChange(const std::string& id) override;
  void OnChange(const std::string& id) override;
  void UpdateLanguageButton();
  void ShowLanguageMenu(bool show);
  /// A language's row: the world's messages in that language, and the menu closed.
  void PickLanguage(const Ref<LangInfo>& lang);

  Node<ToggleGroup> m_selctGroup{this, "selecttab"};
  Node<SceneObject> m_filter_menuGo{this, "filter_menu"};
  Node<SceneObject> _language{this, "btn_language"};
};

}  // namespace dravik
