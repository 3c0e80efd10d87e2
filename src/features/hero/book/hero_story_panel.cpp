/*
 * Pages through a list of heroes, one story page each, with a live model room for the page filled
 * last. select_index holds the current page: OnShow brings it into range and scrolls there,
 * TurnPage moves it, and OnScrollStop and ShareHero read it back from the page nearest the snap
 * position, through the HeroInfo that updateHeroitem attached to the page's node. The list must be
 * filled before a move, because MoveTo looks for the page by its data. Hiding the panel destroys
 * the room.
 */
#include "features/hero/book/hero_story_panel.h"

#include "core/module/plugin_mm.h"
#include "features/chat/chat_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/task/task_guide_control.h"
#include "resource/files/cache_manager.h"
#include "resource/managers/gui_room_image.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/events/event_data.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/image/raw_image.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

namespace {

constexpr Color kStoryBackground{0, 0, 0, 0.9F};

}  // namespace

HeroStoryPanel::HeroStoryPanel()
    : MyPanel2(Dialog("hero_stroy_info",
                      {.closes_on = {"btn_check_return", CompId::OUTSIDE}, .background_color = kStoryBackground})) {
  ClickOn("btn_share", &HeroStoryPanel::ShareHero);
  ClickOn("btn_left", &HeroStoryPanel::PageLeft);
  ClickOn("btn_right", &HeroStoryPanel::PageRight);
  ClickOn(std::string(CompId::BACKGROUND), &HeroStoryPanel::CloseBesideThePage);
}

HeroStoryPanel::HeroStoryPanel(Array<Ref<HeroInfo>> heroes, int32_t index) : HeroStoryPanel() {
  Herolist = std::move(heroes);
  select_index = index;
}

// A showing opens on its hero's page, once the pages are laid out.
void HeroStoryPanel::OnShow() {
  // A hero that is not in the list opens on the first page.
  if (select_index < 0 || select_index >= Herolist.size()) select_index = 0;
  DelayCall(0, "move", {this, [this] { MoveTo(select_index, false); }});
}

void HeroStoryPanel::OnRefresh() {
  updateScrollBtn();
  m_herolistGo->UpdateItems(Herolist, {this, &HeroStoryPanel::updateHeroitem});
  m_scrollview->horizontal = Herolist.size() > 1;
  SetActive("btn_left", false);
}

void HeroStoryPanel::OnHide() { DestroyRoom(); }

bool HeroStoryPanel::OnPressBack() {
  PlayHide();
  return true;
}

void HeroStoryPanel::DestroyRoom() {
  if (_hero_room_item) _hero_room_item->DestroyNow();
  _hero_room_item = nullptr;
}

// For three pages, index 0 shows only the right button, 1 shows both and 2 only the left; -1, when
// no page was found, keeps the left one hidden.
void HeroStoryPanel::updateScrollBtn() {
  SetActive("btn_left", select_index > 0);
  SetActive("btn_right", select_index + 1 < Herolist.size());
}

// An index outside the list, or a hero whose page has no node, scrolls nowhere.
void HeroStoryPanel::MoveTo(int32_t index, bool play_anim) {
  if (index < 0 || index >= Herolist.size()) return;
  if (const Weak<SceneObject> page = m_herolistGo->FindItemByData(Herolist[index])) {
    m_scrollview->MoveToTarget(page, true, play_anim);
  }
}

// Only one room is kept at a time, in _hero_room_item, so the room of the page filled before goes
// first. The HeroInfo attached to the node here is what updateCurindex later finds.
void HeroStoryPanel::updateHeroitem(Weak<SceneObject> itemgo, Ref<HeroInfo> heroinfo) {
  DestroyRoom();
  itemgo->name = Format("heroitem{0}", heroinfo->ch_heroid());
  mygui_ext::SetData(itemgo, heroinfo);
  const Ref<entity::HeroBase> base = heroinfo->base_info();
  mygui_ext::SetSprite(itemgo, "titlebox/element", Format("common/icon_element{0}", base->color_sort_id));
  mygui_ext::SetText(itemgo, "titlebox/name", base->title);
  mygui_ext::SetSprite(itemgo, "quality", AtlasNameUtils::GetHeroQualityPic_BIG(base->quality, false));
  const Weak<RawImage> model = mygui_ext::FindChild<RawImage>(itemgo, "hero_model");
  model->sceneObject()->SetActive(true);
  const Weak<GuiRoomImage> room = GuiRoomImage::CreateGuiRoomImage("hero_room", model);
  _hero_room_item = room->sceneObject();
  if (_hero_room_item->ChildCount() > 0) {
    const Weak<SceneObject> room_obj = _hero_room_item->Child(0);
    // The room may have a spot named after the model's res_id; otherwise the one named "one" takes
    // the model, and with neither the room stays without it.
    Weak<SceneObject> anchor = room_obj->Find(ToText(base->res_id));
    if (!anchor) anchor = room_obj->Find("one");
    // A model that the download after the start-up has not brought yet stays out.
    if (anchor && CacheManager::IsCached(Format("role/{0}.ab", base->res_id))) {
      GuiRoomImage_Obj::AddObjAppear(anchor, base->res_id);
    }
  }
  mygui_ext::SetActive(itemgo, "tupo_reward", false);
  mygui_ext::SetText(itemgo, "story_info/content", base->story);
}

int32_t HeroStoryPanel::updateCurindex() const {
  const Weak<RectTransform> nearest = m_scrollview->GetNearestSnapItem();
  const Ref<HeroInfo> hero = nearest ? mygui_ext::FindData<HeroInfo>(nearest->sceneObject()) : nullptr;
  if (!hero) return -1;
  // Compared by ch_heroid rather than by pointer, so another HeroInfo object of the same hero
  // still finds its page.
  return Herolist.FindIndex([&](const Ref<HeroInfo>& page) { return page->ch_heroid() == hero->ch_heroid(); });
}

void HeroStoryPanel::ShareHero() {
  // Read afresh from the pager, since a scroll that has not stopped yet leaves select_index
  // behind.
  select_index = updateCurindex();
  if (select_index < 0) return;
  const Ref<HeroInfo> hero = Herolist[select_index];
  // The callback holds its own reference to the hero, so paging on before a channel is chosen does
  // not change what is sent.
  PluginMM::chat->ShowSharePanel(FindChild("btn_share"), [hero](int32_t chattype) {
    PluginMM::chat->SendHeroShare(chattype, hero->ch_heroid(), hero->heroid());
  });
}

void HeroStoryPanel::CloseBesideThePage() {
  // The panel spans the screen, so a press beside the page reaches it as its background, not as outside it: the
  // background closes the story, but not a press on the page shown.
  const Weak<RectTransform> page = m_scrollview->GetNearestSnapItem();
  const Ref<PointerEventData> pointer = _cur_event_data ? _cur_event_data->pointerEventData : nullptr;
  // With no page or no pointer position the press cannot be placed on the page, so it closes the
  // story too.
  if (!page || !pointer || !rect_ext::IsInRect(*pointer, *page)) PlayHide();
}

void HeroStoryPanel::TurnPage(int32_t step) {
  // Counts from the page nearest the snap position, not from the old select_index: with page 1
  // there, a step of 1 gives 2 and a step of -1 gives 0.
  select_index = updateCurindex() + step;
  updateScrollBtn();
  MoveTo(select_index, true);
}

/// The page's other buttons are the hero's tips, named for what they explain.
void HeroStoryPanel::OnClick(const std::string& id) {
  if (select_index >= 0 && select_index < Herolist.size()) {
    HeroUtils::ShowCommonTip(_cur_sender ? _cur_sender->sceneObject() : nullptr, id, Herolist[select_index]);
  }
}

void HeroStoryPanel::OnScrollStop(const std::string& /*id*/) {
  if (Herolist.size() == 1) return;
  select_index = updateCurindex();
  updateScrollBtn();
  PluginMM::task_guide->RecvLateUpdate.Invoke();
}

}  // namespace dravik
