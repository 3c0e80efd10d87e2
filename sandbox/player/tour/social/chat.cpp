// The chat from the main screen's strip, with the sample players' messages; a sample player's head gives the menu,
// whose entry opens the profile, and a hero held in its line-up opens that player's hero card.

#include "features/chat/chat_panel.h"
#include "features/hero/card/hero_info_logic.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/lineup/zhenrong_info.h"
#include "sandbox/player/tour/tour.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/player/common_player_info_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr std::string_view kSamplePlayer = "sample-ilse";
constexpr double kHoldSeconds = 1.2;

/// The first node below `root`, depth first and shown, for which `test` holds.
Weak<SceneObject> FindShown(const Weak<SceneObject>& root, const std::function<bool(SceneObject&)>& test) {
  if (!root || !root->IsActiveInHierarchy()) return nullptr;
  if (test(*root)) return root;
  for (int i = 0; i < root->ChildCount(); ++i) {
    if (const Weak<SceneObject> found = FindShown(root->Child(i), test)) return found;
  }
  return nullptr;
}

Ref<ChatPanel> OpenChat(ClientDriver& driver) {
  driver.Tap("text_info");
  const Ref<ChatPanel> chat = driver.WaitForPanel<ChatPanel>();
  ClientDriver::WaitUntil("the sample players' messages", [&] {
    const Weak<List> rows = chat->FindChild<List>("chat_list", false, false);
    return rows && !rows->GetInnerDataList().empty();
  });
  return chat;
}

/// The sample player's head in the chat's list, its latest line scrolled into view: the other players' lines may
/// have pushed it past the list's view.
Weak<SceneObject> SampleHead(const Ref<ChatPanel>& chat) {
  Ref<ChatMessageItem> latest;
  for (const Ref<ChatMessageItem>& message : *chat->m_contentLogic->m_msglist) {
    if (message->unique_key == kSamplePlayer) latest = message;
  }
  if (latest) chat->FindChild<List>("chat_list")->MoveToItem(Value(latest), true, false);
  Weak<SceneObject> head;
  ClientDriver::WaitUntil("the sample player's head", [&] {
    head = FindShown(chat->sceneObject(), [](SceneObject& node) {
      if (node.name != "head") return false;
      const Ref<ChatMessageItem> message = mygui_ext::FindData<ChatMessageItem>(Weak<SceneObject>(&node));
      return message && message->unique_key == kSamplePlayer;
    });
    return head != nullptr;
  });
  return head;
}

Ref<CommonMenuPanel> OpenHeadMenu(ClientDriver& driver) {
  const Ref<ChatPanel> chat = OpenChat(driver);
  driver.Tap(SampleHead(chat));
  return driver.WaitForPanel<CommonMenuPanel>();
}

Ref<CommonPlayerInfoPanel> OpenProfile(ClientDriver& driver) {
  const Ref<CommonMenuPanel> menu = OpenHeadMenu(driver);
  const Weak<SceneObject> entry = FindShown(menu->sceneObject(), [](SceneObject& node) {
    return mygui_ext::FindData<SimpleMenuItem>(Weak<SceneObject>(&node)) != nullptr;
  });
  driver.Tap(entry);
  const Ref<CommonPlayerInfoPanel> profile = driver.WaitForPanel<CommonPlayerInfoPanel>();
  ClientDriver::WaitUntil("the sample player's profile",
                          [&] { return profile->playerinfo && profile->playerinfo->unique_key == kSamplePlayer; });
  return profile;
}

}  // namespace

TOUR_STEP(ChatPanel) { return OpenChat(driver); }

TOUR_STEP(ChatHeadMenu) { return OpenHeadMenu(driver); }

TOUR_STEP(ChatProfile) { return OpenProfile(driver); }

TOUR_STEP(ChatProfileHero) {
  const Ref<CommonPlayerInfoPanel> profile = OpenProfile(driver);
  Weak<SceneObject> hero;
  ClientDriver::WaitUntil("a hero of the line-up", [&] {
    hero = FindShown(profile->sceneObject(), [](SceneObject& node) {
      const Ref<ZhenRongHeroInfo> position = mygui_ext::FindData<ZhenRongHeroInfo>(Weak<SceneObject>(&node));
      return position && position->ch_hero && node.GetComponent<RectTransform>();
    });
    return hero != nullptr;
  });
  driver.Hold(ClientDriver::CenterOf(hero), kHoldSeconds);
  const Ref<HeroInfoPanel> card = driver.WaitForPanel<HeroInfoPanel>();
  ClientDriver::WaitUntil("the sample player's hero", [&]() -> bool {
    const auto view = card->GetCurLogic();
    return view && view->m_heroinfo && view->m_heroinfo->is_other;
  });
  return card;
}

}  // namespace dravik::sandbox
