#pragma once

#include "core/module/module.h"
#include "features/chat/chat_model.h"

namespace dravik {
class SceneObject;
namespace entity {
struct EquipItem;
}
}  // namespace dravik

namespace dravik {

/// The chat window, the shares into the channels and the links of the messages.
class ChatControl : public Control {
 public:
  void OnAppInit() override;

  /// On the tab "tap_world" or "tap_gang"; empty keeps the last one.
  void ShowChatPanel(std::string_view chattype = "");
  void HideChatPanel();
  bool IsChatPanelVisable() const;
  /// Shares an item in a channel (1 world, 2 guild).
  void SendItemShare(int32_t chattype, int32_t equipid, int32_t ch_equipid);
  /// Exactly ten items, or ten heroes sorted by quality.
  void SendItemShareTen(int32_t chattype, const SharedArray<Ref<entity::EquipItem>>& items);
  void SendHeroShare(int32_t chattype, int32_t ch_heroid, int32_t heroid);
  void SendHeroShareTen(int32_t chattype, const Array<int32_t>& heroids, const Array<int32_t>& herochids);
  /// The channels to share into, beside the tapped object; the pick calls back with the channel.
  void ShowSharePanel(const Weak<SceneObject>& click_go, Action<int32_t> callback);
  /// Opens what a message's link names: an item, a hero, a guild, a function.
  void OnClickChatLink(std::string_view id);

  const Ref<ChatModel> model = NewModel<ChatModel>(this);

 private:
  void SendShare(int32_t chattype, std::string langid, const Array<std::string>& links_and_titles);
};

}  // namespace dravik
