/*
 * Runs the versus screen that covers a change of scene. `Between` stores both sides in the one
 * kept panel, and `StartShow` then shows it, which starts the filling, and slides it in.
 * `StartHide` waits out the shortest stay, removes the effect, slides the panel out and hides it.
 * The cards are filled by a task of their own, one a frame, beside these steps.
 */
#include "battle/dialogs/fight_pvp_enter_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/mode.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "platform/animation/clip_player.h"
#include "platform/host/clock.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/update/local_file_updater.h"
#include "resource/web/cache_loader.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/ui_utils.h"

namespace dravik {
namespace {

constexpr int kCardCount = 5;
constexpr int32_t kBackgroundEffect = 404065;
constexpr float kShortestStay = 2;
constexpr int kQuietDownload = 2000;
constexpr int kFramesBeforeLeaving = 4;

void DrawCard(const Weak<SceneObject>& card, int32_t color, int32_t res_id) {
  mygui_ext::SetSprite(card, "bg", AtlasNameUtils::GetMonsterBg(color));
  mygui_ext::SetRawImage(mygui_ext::FindChild(card, "raw_image"), AtlasNameUtils::GetHeadCardImage(res_id), true);
}

void ShowCard(const Weak<SceneObject>& card, int32_t base_id, bool is_monster) {
  if (is_monster) {
    const Ref<entity::MonsterBase> monster = DB::MonsterBaseMap[base_id];
    // An alternative picture of 0 or less means none: 7 is drawn instead of `res_id`, 0 is not.
    DrawCard(card, monster->color_sort_id, monster->alt_res_id >= 1 ? monster->alt_res_id : monster->res_id);
  } else {
    const Ref<entity::HeroBase> hero = DB::HeroBaseMap[base_id];
    DrawCard(card, hero->color_sort_id, hero->res_id);
  }
}

}  // namespace

// One step above the big loading screen, so that it is not covered by it, and kept when the scene
// is left, since it has to last through the change.
FightPVPEnterPanel::FightPVPEnterPanel()
    : MyPanel2({.tree = "pvp_enter", .depth = PanelDepth::BigLoading + 1, .hide_when_leave_scene = false}) {}

Ref<FightPVPEnterPanel> FightPVPEnterPanel::Instance() {
  // Kept unshown: a scene's entry takes it unshown, and shows and hides it itself.
  return KeptOne<FightPVPEnterPanel>();
}

// To be called before `StartShow`, whose `OnShow` reads the sides. The panel is reused, so all
// three values are replaced for each duel.
Ref<FightPVPEnterPanel> FightPVPEnterPanel::Between(VSInfo self, VSInfo target, bool arena) {
  const Ref<FightPVPEnterPanel> panel = Instance();
  panel->IsArena = arena;
  panel->SelfInfo = std::move(self);
  panel->TargetInfo = std::move(target);
  return panel;
}

void FightPVPEnterPanel::OnInit() { UIUtils::SetPanelOnUIOverLayer(this); }

void FightPVPEnterPanel::OnShow() {
  SetText("info", "");
  // This ends only `OnShow`: `StartShow` goes on and slides in a screen with unfilled sides.
  if (!SelfInfo || !TargetInfo) return Log::LogError("阵容数据错误");
  StartTask("fill", _Fill());
}

Routine FightPVPEnterPanel::_Fill() {
  co_yield Task::Call(SetNode("player", *SelfInfo));
  co_yield Task::Call(SetNode("enemy", *TargetInfo));
}

// `side` and `data` are taken by value, as the routine reads them again after each yield. A later
// `Between` therefore does not change a filling under way.
Routine FightPVPEnterPanel::SetNode(std::string side, VSInfo data) {
  Guarded([&] { ShowPlayer(FindChild(side + "_info"), data); });
  for (int i = 0; i < kCardCount; ++i) {
    co_yield 0;
    // A card beyond the line-up keeps its template look: a short line-up is no fault, but a missing card is one.
    if (!data.base_ids.HasIndex(i)) continue;
    Guarded([&] {
      // The cards are numbered from 1: `i` of 0 on the player's side is "player_img/heroitem1".
      const std::string name = Format("{0}_img/heroitem{1}", side, i + 1);
      const Weak<SceneObject> card = FindChild(name, false, false);
      if (!card) throw Error(Format("the versus screen has no card {0}", name));
      ShowCard(card, data.base_ids[i], data.sort_id != 0);
    });
  }
}

void FightPVPEnterPanel::ShowPlayer(const Weak<SceneObject>& root, const VSInfo& data) const {
  mygui_ext::SetText(root, "player_name", data.nick);
  // A tier that the table lacks, which the class icon's look-up below logs, draws no title and the rest of the side.
  const Ref<entity::ArenaLevel> tier =
      IsArena && data.arena_level != 0 ? DB::ArenaLevelMap.Find(data.arena_level) : nullptr;
  // The empty title is written as well, or the kept panel would go on showing that of an earlier
  // duel.
  mygui_ext::SetText(root, "title_name", tier ? tier->title : "");
  mygui_ext::SetActive(root, "icon_arena_class", IsArena);
  mygui_ext::SetActive(root, "rolehead", !IsArena);
  if (IsArena) {
    PluginMM::arena->UpdateArenaIcon(mygui_ext::FindChild(root, "icon_arena_class"), data.arena_level, false);
  } else {
    mygui_ext::SetRawImage(root, "rolehead/icon", AtlasNameUtils::GetHeroHeadPic(data.head_res));
  }
}

Routine FightPVPEnterPanel::StartShow() {
  Show();
  while (IsComing()) co_yield 0;
  // A panel that was hidden while it was coming gets no effect and no slide.
  if (!Visible()) co_return;
  // Counted from before the slide, which is thus part of the stay: shown at 10.0, the panel may go
  // from 12.0.
  _hide_time = HostClock::Time() + kShortestStay;
  _partical = BaseMM::partical->PlayLoopEffect(kBackgroundEffect, FindChild("effect")->transform());
  // The change of scene would otherwise destroy it.
  BaseMM::partical->RemoveFromManager(_partical);
  co_yield Task::Call(Slide("img_move_in"));
}

// Reached from both `_LateHide` and `OnHide`, hence the test: the second call finds the effect
// already gone.
void FightPVPEnterPanel::DestroyEffect() {
  if (_partical) _partical->sceneObject()->DestroyNow();
}

Routine FightPVPEnterPanel::Slide(std::string clip) {
  return PlayClipToEnd(sceneObject()->GetComponent<ClipPlayer>(), std::move(clip));
}

// With a `_hide_time` of 12.0, a scene that is ready at 11.0 waits one more second, and one ready
// at 15.0 does not wait.
Routine FightPVPEnterPanel::_LateHide() {
  while (HostClock::Time() < _hide_time) co_yield 0;
  DestroyEffect();
  for (int frame = 0; frame < kFramesBeforeLeaving; ++frame) co_yield 0;
  co_yield Task::Call(Slide("img_move_out"));
  Hide();
}

void FightPVPEnterPanel::SetResLoadingStatuse(Ref<CacheLoader> loader, std::string /*text*/) {
  StartTask("update_loading", ShowProgress(std::move(loader)));
}

Routine FightPVPEnterPanel::ShowProgress(Ref<CacheLoader> loader) {
  const Weak<SceneObject> line = FindChild("info");
  // Clears the progress text when the routine ends, so that none stays on the kept panel.
  Task::SetLeave({line, [line] { mygui_ext::SetText(line, ""); }});
  // A download that is done within this wait shows no progress at all, as the loop below then ends
  // before its first text. A null loader ends it too.
  co_yield kQuietDownload;
  for (; loader && !loader->IsDone; co_yield 0) mygui_ext::SetText(line, LocalFileUpdater::GetProgressInfo(*loader));
}

}  // namespace dravik
