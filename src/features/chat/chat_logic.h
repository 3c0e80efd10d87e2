#pragma once

#include "platform/scene/component.h"
#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class List;
struct ChatMessageItem;

/// Shows a strip row's "elipsis" while its text runs beyond its rectangle; measures again only for a new text.
class ChatEllipsisComp final : public Component {
 public:
  RECORD(ChatEllipsisComp, Component);

  static constexpr float kOverflowUnits = 10;

  MEMBER(Weak<SceneObject>, TextGo);
  MEMBER(Weak<SceneObject>, Elipsis);
  MEMBER(float, preh);
  MEMBER(float, prew);
  MEMBER(std::string, lastTextStr);

 private:
  void OnUpdate() override;
};

/// The strip of the latest chat lines on a screen, and the button that folds it.
class ChatLogic : public UILogic {
 public:
  static constexpr int32_t kHideWaitMs = 100;

  ChatLogic();

  int32_t ShowNum = 2;
  /// 0 follows the chat window's tab; the guild windows fix 2.
  int32_t ChatType = 0;
  bool ShowChatBtn = true;
  /// The strips' text area is open; shared by every strip.
  static inline bool max_mode = true;
  SharedArray<Ref<ChatMessageItem>> mesglist;

 private:
  void OnInit() override;
  /// Draws the last `ShowNum` messages of the channel.
  void OnRefresh() override;
  void OnCollectDepends(UIResPack& pack) override;
  void OpenChat();
  void Fold();
  void OnLangChange();
  Routine HideChatbar();
  void FillList();

  Weak<SceneObject> m_texginfoGo;
  Weak<List> m_textList;
};

}  // namespace dravik
