// The map picture's motion: the bounds, the drag with its resistance, the fling and the spring back, the jumps and
// glides to an island, and the zoom into and out of one.

#include "core/app/app.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/task/task.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/campaign/map/map_motion.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/main_city/main_city_control.h"
#include "features/task/task_guide_control.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/events/ui_event.h"
#include "util/time/time_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

// Compared with the scene's `scene_sort_id`; in such a scene ExpandMap keeps "btn_leave" hidden.
constexpr int kHomeWithoutTown = 5;
// In seconds. It sets how long the fling slows down, and through the number of frames also how far
// it goes, since each frame takes a share of the move.
constexpr float kFlingSeconds = 0.8F;
// In seconds, against the drag's whole time: a drag held for 2 s or longer starts no fling,
// however far it went.
constexpr float kLongestFlingDrag = 2;
constexpr float kGlideSeconds = 0.6F;
/// Of a fling's move, the share taken each frame at its start.
constexpr float kFlingStep = 0.05F;
// The fixed part of each spring step. The proportional part shrinks with the distance left and
// alone would only creep towards the bound; this part makes it arrive.
constexpr float kSpringExtra = 0.1F;

// The progress of a motion that began at `start`, with 1 as its end. `start` has to come from
// GetTimeNow(true), as in every loop below, so that both readings use the same clock.
float Rate(float start, float duration) { return TweenUtils::GetRate(start, true, duration, nullptr); }

// False as well while there is no scene module or no scene row, so the leave button is then shown.
bool InHomeWithoutTown() {
  const auto& base = PluginMM::scene ? PluginMM::scene->model->SceneBase : nullptr;
  return base && base->scene_sort_id == kHomeWithoutTown;
}

/// A step of a drag: full speed at the soft bound, slower towards the hard bound.
float Resist(float position, float delta, float soft_max, float hard_max, float soft_min, float hard_min, float rate) {
  // Only a step outwards is slowed; a step back inside keeps its full length. With a soft bound of
  // 100, a hard one of 200 and a rate of 0.5, a step of 10 from 150 gives k = 1 - 0.5 * 50 / 100 =
  // 0.75, so 5.625 is moved. The gap between the bounds is the divisor and must not be 0.
  if (delta > 0 && position + delta > soft_max) {
    const float k = 1 - rate * (position - soft_max) / (hard_max - soft_max);
    return k * k * delta;
  }
  if (delta < 0 && position + delta < soft_min) {
    // Both differences are negative on this side, so the quotient is positive and k falls just as
    // it does at the maximum.
    const float k = 1 - rate * (position - soft_min) / (hard_min - soft_min);
    return k * k * delta;
  }
  return delta;
}

}  // namespace

// Reads the picture itself, not the target in `_bgtrans`, so a motion that starts here goes on
// from what is on the screen.
Vector2 TollgateBigMap2::Position() const { return _bg ? _bg->AnchoredPosition() : Vector2(0); }

// A missing island counts as the middle of the list, (0, 0), so callers need no check of their
// own.
Vector2 TollgateBigMap2::SlotPosition(const Weak<RectTransform>& island) {
  return island ? island->AnchoredPosition() : Vector2(0);
}

// Measures the picture as it stands, so it has to run at the world view's scale: the scale read
// here becomes `bginitscale`, to which every zoom out returns.
void TollgateBigMap2::InitConfig() {
  MapConfig& config = *_config.Lock();
  config.screenwidth = App::ScreenSize.x;
  config.screenheight = App::ScreenSize.y;
  config.bginitscale = _bg->LocalScale().x;
  config.bgwidth = _bg->Size().x;
  config.bgheight = _bg->Size().y;
  // How far the picture's centre may leave the screen's centre before its edge shows. A picture
  // 4000 wide at scale 0.75 on a screen 1920 wide gives 1500 - 960 = 540. The result is negative
  // when the screen is larger than the scaled picture.
  config.anchorpositionmaxx = config.bgwidth * config.bginitscale * 0.5F - config.screenwidth * 0.5F;
  config.anchorpositionmaxy = config.bgheight * config.bginitscale * 0.5F - config.screenheight * 0.5F;
  config.anchorpositionminx = -config.anchorpositionmaxx;
  config.anchorpositionminy = -config.anchorpositionmaxy;
  // The hard bounds lie `floatvalue` beyond the soft ones: with 540 and a float of 100 a drag can
  // pull the picture to 640, and the spring then returns it to 540.
  config.maxwidth = config.anchorpositionmaxx + config.floatvalue;
  config.maxheight = config.anchorpositionmaxy + config.floatvalue;
  config.minwidth = -config.maxwidth;
  config.minheight = -config.maxheight;
  // The markers are children of the scaled picture, so the float is divided by its scale: 100 at
  // scale 0.75 is 133.3 in the picture's own units.
  const float f = config.bginitscale != 0 ? config.floatvalue / config.bginitscale : 0;
  const Weak<SceneObject> corner = FindChild("mapbg/corner", false, false);
  // The bounds are complete by now; a picture without corner markers only skips their placing.
  if (!corner) return;
  const std::pair<const char*, Vector2> places[] = {
      {"rightup", {f, f}}, {"rightdown", {f, -f}}, {"leftup", {-f, f}}, {"leftdown", {-f, -f}}};
  for (const auto& [name, place] : places) {
    if (const Weak<RectTransform> marker = mygui_ext::FindChild<RectTransform>(corner, name, false, false)) {
      marker->SetAnchoredPosition(place);
    }
  }
}

// Does nothing until the picture, its config and its target exist. The position is left as it is;
// only the scale, the open state and the input flags are reset.
void TollgateBigMap2::initMap() {
  if (!_bg || !_config || !_bgtrans) return;
  const float scale = _config->bginitscale;
  // The scale goes to the picture and to the target alike, so that the two agree at once, without
  // a zoom.
  _bg->SetLocalScale(Vector3(scale));
  _bgtrans->bg_scale = scale;
  isexpand = false;
  canClick = true;
  canMove = true;
}

// Drags

void TollgateBigMap2::OnBeginDrag(const std::string& id) { dragStartTime = TimeUtils::GetClientTimeMs(); }

void TollgateBigMap2::OnDrag(const std::string& id) {
  if (!canMove || !_cur_event_data || !_cur_event_data->drag_data) return;
  // These motions write the same target on every frame and would pull against the finger, so the
  // drag ends them first.
  for (const std::string_view task : {"BackToEdge", "SlideMove", "ShrinkMap"}) {
    if (IsTaskRuning(task)) StopTask(task);
  }
  CheckBound(_cur_event_data->drag_data->delta);
}

// Starts from the shown position, slows the step by Resist and then clamps it to the hard bounds.
// The result compares against the slowed step, so resistance alone does not count as clamped.
bool TollgateBigMap2::CheckBound(Vector2 delta) {
  const MapConfig& c = *_config.Lock();
  const Vector2 p = Position();
  delta.x = Resist(p.x, delta.x, c.anchorpositionmaxx, c.maxwidth, c.anchorpositionminx, c.minwidth, c.transrate);
  delta.y = Resist(p.y, delta.y, c.anchorpositionmaxy, c.maxheight, c.anchorpositionminy, c.minheight, c.transrate);
  const Vector2 wanted = p + delta;
  const Vector2 clamped{std::clamp(wanted.x, c.minwidth, c.maxwidth), std::clamp(wanted.y, c.minheight, c.maxheight)};
  _bgtrans->bg_anchor_x = clamped.x;
  _bgtrans->bg_anchor_y = clamped.y;
  return clamped != wanted;
}

// Works on each axis by itself. A picture 1500 wide on a screen 1920 wide has a maximum of -210
// and a minimum of 210; std::clamp is undefined for such a crossed range, so that axis gives 0
// instead.
Vector2 TollgateBigMap2::CoveringTheScreen(Vector2 p) const {
  const MapConfig& c = *_config.Lock();
  // A screen wider or taller than the picture keeps it centred along that side.
  const auto inside = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : 0.0F; };
  return {inside(p.x, c.anchorpositionminx, c.anchorpositionmaxx),
          inside(p.y, c.anchorpositionminy, c.anchorpositionmaxy)};
}

bool TollgateBigMap2::reachEdge() const {
  const MapConfig& c = *_config.Lock();
  // The comparisons are strict: a picture resting exactly on a soft bound, where BackToEdge leaves
  // it, is not past it.
  const Vector2 p = Position();
  return p.x > c.anchorpositionmaxx || p.x < c.anchorpositionminx || p.y > c.anchorpositionmaxy ||
         p.y < c.anchorpositionminy;
}

void TollgateBigMap2::OnEndDrag(const std::string& id) {
  if (!canMove) return;
  // Comes before the drag's data is looked at, so a picture pulled past a soft bound springs back
  // even when the event carries none. A drag that ends there never flings.
  if (reachEdge()) {
    if (!IsTaskRuning("BackToEdge")) StartTask("BackToEdge", BackToEdge());
    return;
  }
  const Ref<DragEventData> drag = _cur_event_data ? _cur_event_data->drag_data : nullptr;
  if (!drag) return;
  // The whole way from press to release, not the last delta, decides about the fling.
  const Vector2 v = drag->cur_pos - drag->start_pos;
  const float d = glm::length(v);
  const float t = static_cast<float>(TimeUtils::GetClientTimeMs() - dragStartTime) / 1000.0F;
  const MapConfig& c = *_config.Lock();
  // All three must hold: far enough, short enough in time and fast enough on average. 300 units in
  // 0.25 s are 1200 per second. The floor of 1 ms keeps a press and release in the same
  // millisecond from dividing by zero.
  if (d > c.dragflowdistance && t < kLongestFlingDrag && d / std::max(t, 1e-3F) > c.dragflowspeed) {
    StartTask("SlideMove", SlideMove(v / 2.0F));
  }
}

Routine TollgateBigMap2::SlideMove(Vector2 move) {
  // The spring back runs inside this task, under the name "SlideMove", so
  // IsTaskRuning("BackToEdge") does not report it. The fling is limited by the hard bounds only
  // and may therefore end past a soft one.
  const MapConfig& c = *_config.Lock();
  co_yield Task::Call(MoveAndChangeSpeed(_bgtrans, move, kFlingSeconds, {c.maxwidth, c.maxheight}));
  co_yield Task::Call(BackToEdge());
}

Routine TollgateBigMap2::MoveAndChangeSpeed(Ref<BgTrans> target, Vector2 move, float duration, Vector2 edge) {
  const float start = TweenUtils::GetTimeNow(true);
  while (true) {
    // The step shrinks from 5% of `move` to nothing as the rate nears 1. It is taken per frame and
    // not scaled by time, so the way covered grows with the frame rate: with an evenly rising
    // rate, 48 frames in 0.8 s add up to about 1.2 times `move`.
    const float rate = Rate(start, duration);
    target->bg_anchor_x += kFlingStep * (1 - rate) * move.x;
    target->bg_anchor_y += kFlingStep * (1 - rate) * move.y;
    // Tested after the write, so the last step may lie slightly beyond the edge; the caller's
    // BackToEdge brings it in again.
    if (target->bg_anchor_x > edge.x || target->bg_anchor_x < -edge.x || target->bg_anchor_y > edge.y ||
        target->bg_anchor_y < -edge.y || rate >= 1) {
      co_return;
    }
    co_yield 0;
  }
}

Routine TollgateBigMap2::BackToEdge() {
  const MapConfig& c = *_config.Lock();
  // Read once; the later frames go on from this copy, not from the picture.
  Vector2 p = Position();
  while (true) {
    bool moved = false;
    if (p.x > c.anchorpositionmaxx) {
      // With the bound at 540, the picture at 560 and a return rate of 0.2, the step is 20 * 0.2 +
      // 0.1 = 4.1, giving 555.9. std::max stops the last step exactly on the bound instead of
      // crossing it. The other three sides work alike.
      p.x = std::max(c.anchorpositionmaxx, p.x - ((p.x - c.anchorpositionmaxx) * c.returnrate + kSpringExtra));
      moved = true;
    } else if (p.x < c.anchorpositionminx) {
      p.x = std::min(c.anchorpositionminx, p.x + ((c.anchorpositionminx - p.x) * c.returnrate + kSpringExtra));
      moved = true;
    }
    if (p.y > c.anchorpositionmaxy) {
      p.y = std::max(c.anchorpositionmaxy, p.y - ((p.y - c.anchorpositionmaxy) * c.returnrate + kSpringExtra));
      moved = true;
    } else if (p.y < c.anchorpositionminy) {
      p.y = std::min(c.anchorpositionminy, p.y + ((c.anchorpositionminy - p.y) * c.returnrate + kSpringExtra));
      moved = true;
    }
    // Ends once neither axis lies outside; the resting place was already written on the frame
    // before.
    if (!moved) co_return;
    _bgtrans->bg_anchor_x = p.x;
    _bgtrans->bg_anchor_y = p.y;
    co_yield 0;
  }
}

// Islands

void TollgateBigMap2::MoveToIsland(const Weak<RectTransform>& island) {
  // Adding this delta to the shown position gives minus the island's scaled place, which puts the
  // island in the middle of the screen. An island at 400 with scale 0.75 asks for -300, before
  // resistance and clamping.
  CheckBound(-Position() - SlotPosition(island) * _config->bginitscale);
  // A jump is no drag: nothing springs it back from beyond the soft bounds, where the picture's edge would show.
  const Vector2 rest = CoveringTheScreen({_bgtrans->bg_anchor_x, _bgtrans->bg_anchor_y});
  _bgtrans->bg_anchor_x = rest.x;
  _bgtrans->bg_anchor_y = rest.y;
}

void TollgateBigMap2::MoveToChapter(int32_t chapter_id) {
  // A chapter without a slot leaves the picture where it is.
  if (const Weak<SceneObject> slot = FindSlot(chapter_id)) MoveToIsland(slot->rectTransform());
}

Routine TollgateBigMap2::_MoveToIsland(Weak<RectTransform> island, bool from_in) {
  const MapConfig& c = *_config.Lock();
  const Vector2 b = Position();
  // Fixed at the start, together with `b`, so nothing else may move the picture during the glide.
  // The world scale is used for the goal, so the picture has to be at that scale already.
  const Vector2 delta = -b - SlotPosition(island) * c.bginitscale;
  const float start = TweenUtils::GetTimeNow(true);
  while (true) {
    const float rate = Rate(start, kGlideSeconds);
    Vector2 p = b + delta * rate;
    // `from_in` lets the glide reach the hard bounds, as the conquest does; otherwise it stays
    // within the soft ones. Clamping each frame, rather than the goal alone, lets one axis wait at
    // its bound while the other still moves.
    if (from_in) {
      p = {std::clamp(p.x, c.minwidth, c.maxwidth), std::clamp(p.y, c.minheight, c.maxheight)};
    } else {
      p = {std::clamp(p.x, c.anchorpositionminx, c.anchorpositionmaxx),
           std::clamp(p.y, c.anchorpositionminy, c.anchorpositionmaxy)};
    }
    _bgtrans->bg_anchor_x = p.x;
    _bgtrans->bg_anchor_y = p.y;
    // Tested after the write, so that the glide ends on its goal and not one frame short.
    if (rate >= 1) co_return;
    co_yield 0;
  }
}

Vector2 TollgateBigMap2::GetBgPosition(const Weak<RectTransform>& island) const {
  const MapConfig& c = *_config.Lock();
  const Vector2 p = Position();
  // Only works out a place and writes no target. A null island gives a step of 0, so the result is
  // the present position within the hard bounds.
  Vector2 d = -(SlotPosition(island) * c.bginitscale);
  d.x = Resist(p.x, d.x, c.anchorpositionmaxx, c.maxwidth, c.anchorpositionminx, c.minwidth, c.transrate);
  d.y = Resist(p.y, d.y, c.anchorpositionmaxy, c.maxheight, c.anchorpositionminy, c.minheight, c.transrate);
  const Vector2 n = p + d;
  return {std::clamp(n.x, c.minwidth, c.maxwidth), std::clamp(n.y, c.minheight, c.maxheight)};
}

Routine TollgateBigMap2::ChangePosAndScale(Ref<BgTrans> target, Vector2 start_pos, Vector2 start_scale, Vector2 end_pos,
                                           Vector2 end_scale, float duration) {
  const float start = TweenUtils::GetTimeNow(true);
  while (true) {
    const float rate = Rate(start, duration);
    // The target has a single scale, so only the x of both scale vectors is used. The last frame
    // writes the values at the full rate before the routine ends.
    const Vector2 p = start_pos != end_pos ? glm::mix(start_pos, end_pos, rate) : end_pos;
    target->bg_anchor_x = p.x;
    target->bg_anchor_y = p.y;
    target->bg_scale = glm::mix(start_scale.x, end_scale.x, rate);
    if (rate >= 1) co_return;
    co_yield 0;
  }
}

void TollgateBigMap2::DealWithClickChapter(const Ref<entity::TollgateChapterBase>& chapter,
                                           const Weak<SceneObject>& body, int32_t difficulty) {
  // `isexpanding` covers the time of the zoom, when `isexpand` is still false: a second tap then
  // would start another zoom.
  if (isexpand || isexpanding || !chapter || !body) return;
  isexpanding = true;
  // The body is a child of its slot, and it is the slot that has the place in the island list.
  btn_init_pos = SlotPosition(body->Parent()->rectTransform());
  // At scale 1 the picture stands where _ScaleMap left it after lifting a cloud, and that routine
  // has already saved the world view's place. Saving again here would make the closing island
  // return to the zoomed place.
  if (_bg->LocalScale().x != 1) bg_init_pos = {_bgtrans->bg_anchor_x, _bgtrans->bg_anchor_y};
  canMove = false;
  for (const std::string_view task : {"BackToEdge", "SlideMove"}) {
    if (IsTaskRuning(task)) StopTask(task);
  }
  // Until the hard path is unlocked, difficulty 1 is shown whatever was asked for.
  const int32_t shown = PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_TOLLGATE_HARD) ? difficulty : 1;
  StartTask("ExpandMap", ExpandMap(chapter->id, expandscale, btn_init_pos, shown));
}

Routine TollgateBigMap2::ExpandMap(int32_t chapter_id, float scale, Vector2 island_pos, int32_t difficulty) {
  const float s0 = _bg->LocalScale().x;
  const Vector2 p0{_bgtrans->bg_anchor_x, _bgtrans->bg_anchor_y};
  SetActive("mapbg/corner", false);
  const Weak<SceneObject> list = FindChild("mapbg/chapterlist");
  for (const Ref<SceneObject>& slot : list->Children()) {
    if (slot->ChildCount() > 0) mygui_ext::SetActive(slot->Child(0), "stage_name", false, false);
  }
  // Works on `_sel_go`, which therefore has to be the tapped island's body before the task starts.
  // The stages stay hidden during the zoom.
  const Weak<SceneObject> content = _sel_go ? mygui_ext::FindChild(_sel_go, "content", false, false) : nullptr;
  if (content) content->SetActive(false);
  co_yield Task::Call(
      ChangePosAndScale(_bgtrans, p0, {s0, s0}, -(island_pos * scale), {scale, scale}, _config->scaletime));
  SetActive("btn_leave", !InHomeWithoutTown());
  // Has to come before UpdateTollgateList, which fills the path only when its list is active in
  // the hierarchy.
  if (content) content->SetActive(true);
  const Ref<TollgateModel> model = _model;
  model->EventMapStatus.Invoke(chapter_id, 1, difficulty, true);
  UpdateTollgateList(chapter_id, difficulty);
  isexpand = true;
  isexpanding = false;
  // The fill above may have started the conquest, which hides the menus itself; showing them here
  // would undo that.
  if (!IsTaskRuning("ConquerPvP")) ShowMenus(true);
  PluginMM::tollgate->MapExpandEnd.Invoke();
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
  co_yield 0;
}

// Pairs the slots with the chapters by index, so the chapters must be sorted by `order_by` first,
// as ShrinkMap does. Extra slots or extra chapters are left alone.
void TollgateBigMap2::LayOutSlots(bool show_menu) {
  const TollgateCurInfo& cur = _model->curInfo;
  auto& chapters = DB::TollgateChapterBaseList;
  const Weak<SceneObject> list = FindChild("mapbg/chapterlist");
  for (int i = 0; i < list->ChildCount() && i < chapters.size(); ++i) {
    const Weak<SceneObject> slot = list->Child(i);
    const int32_t c = chapters[i]->id;
    // The conquest reads the chapter's id back out of this name, so the form "chapter{id}" has to
    // stay.
    slot->name = Format("chapter{0}", c);
    const bool reached = cur.tollgate_all_pass || cur.cur_chapter_id >= c;
    const bool past_zero = cur.tollgate_all_pass || cur.cur_chapter_id > chapter_zero;
    bool base = true;
    bool cloud = false;
    bool bind = false;
    // With the current chapter 10103 and the menus shown, 10100 has neither island nor cloud,
    // 10101 to 10103 are bound and 10104 is clouded. With the menus off, 10103 and 10100 are
    // clouded too, since the cloud of the new island is still to be lifted by _ScaleMap.
    if (!reached) {
      base = false;
      cloud = true;
    } else if (show_menu && c == chapter_zero && past_zero) {
      base = false;
    } else if (show_menu) {
      bind = true;
    } else if (c == cur.cur_chapter_id || (c == chapter_zero && cur.cur_chapter_id > chapter_zero)) {
      base = false;
      cloud = true;
    } else {
      bind = true;
    }
    mygui_ext::SetActive(slot, "chapterbase", base);
    mygui_ext::SetActive(slot, "cloud", cloud);
    if (bind) UpdateChapterList(slot, chapters[i]);
  }
}

Routine TollgateBigMap2::ShrinkMap(Weak<RectTransform> island, bool show_menu) {
  if (_sel_go) mygui_ext::SetActive(_sel_go, "content", false, false);
  // The world view comes to rest where the picture covers the screen, whatever place it was left at.
  const Vector2 end = CoveringTheScreen(show_menu ? bg_init_pos : GetBgPosition(island));
  // Starts from the target's present scale, not from `expandscale`, as the picture may also stand
  // at the scale of 1 that _ScaleMap leaves.
  const float from_scale = _bgtrans->bg_scale;
  co_yield Task::Call(ChangePosAndScale(_bgtrans, Position(), {from_scale, from_scale}, end,
                                        {_config->bginitscale, _config->bginitscale}, _config->scaletime));
  isexpand = false;
  // Sorts the shared table itself, not a copy; LayOutSlots and the loop below depend on this
  // order.
  DB::TollgateChapterBaseList.Sort([](const auto& a, const auto& b) { return a->order_by < b->order_by; });
  LayOutSlots(show_menu);
  // Without the menus the caller goes on with its own glide, so dragging stays off here and the
  // caller turns it on when it is done.
  if (show_menu) {
    canMove = true;
    SetActive("mapbg/corner", true);
    _model->EventMapStatus.Invoke(0, 0, 0, true);
    // Hands each island button its chapter again, once for each request: the flag is cleared after
    // the loop.
    if (needChapterUpdate) {
      const auto& chapters = DB::TollgateChapterBaseList;
      const Weak<SceneObject> list = FindChild("mapbg/chapterlist");
      for (int i = 0; i < list->ChildCount() && i < chapters.size(); ++i) {
        const Weak<SceneObject> slot = list->Child(i);
        slot->name = Format("chapter{0}", chapters[i]->id);
        if (slot->ChildCount() > 0) {
          if (const Weak<SceneObject> button = mygui_ext::FindChild(slot->Child(0), "btn_chapter", false, false)) {
            mygui_ext::SetData(button, chapters[i]);
          }
        }
      }
      needChapterUpdate = false;
    }
  }
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
  co_yield 0;
}

}  // namespace dravik
