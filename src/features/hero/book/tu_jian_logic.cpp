/*
 * Draws the heroes of each picture on nodes already in the page and lets a tap claim or open them.
 * OnRefresh walks DB::CollectPictureList; UpdateItem matches a row with the server's state in the
 * book model, and UpdateHero shows the face and attaches a HeroStatus that Tap reads later. On the
 * way they gather the claimable faces in _to_get_reward and the first picture with one in
 * _next_fetch. The pulse task and the scroll use these, so both must come after the walk.
 */
#include "features/hero/book/tu_jian_logic.h"

#include "core/module/plugin_mm.h"
#include "core/task/task.h"
#include "data/db/tables/heroes/hero.h"
#include "features/hero/book/tujian_model.h"
#include "features/hero/roster/hero_control.h"
#include "platform/host/clock.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

namespace {

using namespace PackCollectPicture;

constexpr Color kPulseBegin{1, 1, 1, 1};
constexpr Color kPulseEnd{0.5F, 0.5F, 0.5F, 0.3F};
constexpr float kPulseScale = 1.008F;
constexpr float kPulsePhase = 0.7F;
constexpr int kPulseRest = 450;

TuJianModel& Book() { return *PluginMM::tujian->model; }

}  // namespace

TuJianLogic::TuJianLogic() {
  RefreshOn(Book().EventUpdate);
  RefreshOn(Book().EventTujianUpdate);
  ClickOnData(&TuJianLogic::Tap);
}

void TuJianLogic::ShowHero(int32_t heroid) {
  // A hero that the table lacks (its look-up logged it) opens nothing.
  if (const Ref<HeroInfo> hero = PluginMM::hero->model->CreateHeroInfoByHeroBase(heroid))
    PluginMM::hero->ShowInfoPanel(hero);
}

void TuJianLogic::OnInit() {
  _content = FindChild("content");
  _scroll = FindChild<ScrollRect>("scroll_rect");
}

void TuJianLogic::OnHide() { _to_get_reward.clear(); }

void TuJianLogic::OnRefresh() {
  _next_fetch = nullptr;
  // The old pulse ends before the faces are redrawn, and a new one starts only after the walk has
  // filled the list, since the routine works on a copy taken when it begins.
  StopTask("get_reward");
  _to_get_reward.clear();
  for (const auto& row : DB::CollectPictureList) {
    if (const Weak<SceneObject> node = mygui_ext::FindChild(_content, Format("item_{0}", row->id), false, false)) {
      UpdateItem(node, *row);
    }
  }
  StartTask("get_reward", ToGetRewardEffect());
  if (_next_fetch) _scroll->MoveToTarget(_next_fetch, true, true);
}

void TuJianLogic::UpdateItem(const Weak<SceneObject>& node, const entity::CollectPicture& row) {
  // Without the server's state, or for a hero it does not list, the status stays 0 and the hero is
  // drawn as not collected.
  Ref<picture_item_info> state;
  if (const auto& info = Book().TujianInfo; info && info->pictures) {
    state = info->pictures->Find([&](const auto& picture) { return picture->picture_id == row.id; });
  }
  for (const Value& entry : row.hero_list) {
    const int32_t hero_id = entry.To<int32_t>();
    if (hero_id < 1) continue;
    int32_t status = 0;
    if (state && state->hero_list) {
      const auto hero = state->hero_list->Find([&](const auto& known) { return known->hero_id == hero_id; });
      if (hero) status = hero->status;
    }
    if (!DB::HeroBaseMap.HasKey(hero_id)) continue;
    // A hero's node is named after its res_id, not its id; a picture without such a node skips the
    // hero.
    const Weak<SceneObject> item = node->Find(ToText(DB::HeroBaseMap[hero_id]->res_id));
    if (!item) continue;
    UpdateHero(item, status, hero_id, row);
    if (status == 1 && !_next_fetch) _next_fetch = node;
  }
}

void TuJianLogic::UpdateHero(const Weak<SceneObject>& item, int32_t status, int32_t hero_id,
                             const entity::CollectPicture& row) {
  const Weak<SceneObject> img = item->Find("img");
  const auto info = New<HeroStatus>();
  info->pictrue_id = row.id;
  info->hero_id = hero_id;
  info->status = status;
  // Attached before the check for the image, so a node without one still carries its data.
  mygui_ext::SetData(item, info);
  if (!img) return;
  switch (status) {
    case 0: img->SetActive(false); break;
    case 1:
      img->SetActive(true);
      _to_get_reward.push_back(img);
      break;
    case 2: img->SetActive(true); break;
    default: break;
  }
}

void TuJianLogic::Tap(const Ref<HeroStatus>& info) {
  if (info->status == 1) return Book().GetReward(info->pictrue_id, info->hero_id);
  ShowHero(info->hero_id);
}

Routine TuJianLogic::ToGetRewardEffect() {
  // The routine and its leave handler each hold a copy, so OnRefresh and OnHide can clear
  // _to_get_reward without losing the faces being animated.
  const auto images = _to_get_reward;
  // A stop can fall in the middle of a pulse; this brings colour and scale back to normal on the
  // faces that still exist.
  Task::SetLeave([images] {
    for (const auto& image : images) {
      if (!image) continue;
      if (const auto graphic = image->GetComponent<Graphic>()) graphic->set_color(kPulseBegin);
      image->transform()->SetLocalScale({1, 1, 1});
    }
  });
  const auto paint = [&images](float t, bool out) {
    const Color from = out ? kPulseBegin : kPulseEnd;
    const Color to = out ? kPulseEnd : kPulseBegin;
    const float scale_from = out ? 1.0F : kPulseScale;
    const float scale_to = out ? kPulseScale : 1.0F;
    for (const auto& image : images) {
      if (!image) continue;
      if (const auto graphic = image->GetComponent<Graphic>()) graphic->set_color(Lerp(from, to, t));
      const float scale = scale_from + (scale_to - scale_from) * t;
      image->transform()->SetLocalScale({scale, scale, scale});
    }
  };
  while (true) {
    for (const bool out : {true, false}) {
      const float start = HostClock::Time();
      for (float t = 0; t < 1;) {
        // Clamping makes the last paint land exactly on t = 1. At 0.35 into a phase of 0.7, t is
        // 0.5 and the outward scale is 1 + 0.008 * 0.5 = 1.004.
        t = std::clamp((HostClock::Time() - start) / kPulsePhase, 0.0F, 1.0F);
        paint(t, out);
        // No wait at t = 1: the way back begins at once, and the rest comes only after both
        // phases.
        if (t < 1) co_yield 0;
      }
    }
    co_yield kPulseRest;
  }
}

}  // namespace dravik
