#include "sandbox/player/unattended/player.h"

#include "battle/board/pluzzles_utility.h"
#include "battle/control/fight_control.h"
#include "battle/director/battle.h"
#include "battle/protocol/fight_objects.h"
#include "battle/screen/bars/item_targets.h"
#include "battle/screen/board/board_view.h"
#include "battle/screen/fight_panel.h"
#include "battle/view/hero_fighter_appear.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/skill.h"
#include "data/entity/equip.h"
#include "data/entity/skill.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/register_click_info.h"
#include "features/story/scenario_control.h"
#include "features/story/triggers/trigger_manager.h"
#include "features/story/triggers/trigger_runner.h"
#include "net/dispatch/network.h"
#include "net/dispatch/network_control.h"
#include "platform/host/clock.h"
#include "platform/scene/scene_object.h"
#include "sandbox/player/unattended/move_choice.h"
#include "sandbox/player/unattended/story_taps.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::sandbox {
namespace {

/// Simulated seconds without a new round or battle, after which the game counts as stuck.
constexpr double kPatience = 180;
constexpr int kMostRounds = 500;
/// A dialog needs a moment to open, and another to close.
constexpr double kReadingTime = 0.5;
/// A sensible player keeps its scrolls for now and then: one in every few battles, once the fight is under way.
constexpr int kBattlesAScroll = 4;
constexpr int kScrollRound = 3;
constexpr int kScrollSlots = 4;
/// The battles begun by the players of this process, each step of a tour having a player of its own.
int& BattlesBegun() {
  static int count = 0;
  return count;
}
/// What lets the game go on: a message's first answer, a reconnection, a retry.
constexpr std::string_view kOnwardButtons[] = {"btn_group/btn1", "btn_ok", "btns_list/btn2"};

Weak<fight::Battle> CurrentBattle() { return PluginMM::fight ? PluginMM::fight->Battle() : nullptr; }

/// The battle screen, unless a dialog covers it.
Ref<FightPanel> OpenScreen() {
  const Weak<fight::Battle> battle = CurrentBattle();
  const Ref<FightPanel> panel = battle && !battle->IsEnd ? UIManager::FindPanel<FightPanel>() : nullptr;
  return panel && UIManager::IsTopActive(panel) ? panel : nullptr;
}

bool IsBoardWaiting() {
  const Ref<FightPanel> panel = OpenScreen();
  return panel && panel->CanDrag() && !CurrentBattle()->IsHeroTaskPlaying();
}

/// The board waits for a move, or the battle plays itself: a stray tap may have set AUTO.
bool IsBattleOn() {
  const Ref<FightPanel> panel = OpenScreen();
  return IsBoardWaiting() || (panel && panel->IsAuto());
}

/// The stories being told, which a battle may wait for.
std::string DescribeStories() {
  std::string text;
  if (!PluginMM::scenario || !PluginMM::scenario->Manager()) return text;
  for (const Ref<scenario::TriggerRunner>& runner : PluginMM::scenario->Manager()->RunnerList()) {
    if (runner->IsRunning()) {
      text += Format("; story {0} told, at:\n", runner->Id());
      runner->Dump(text, "  ");
    }
  }
  return text;
}

}  // namespace

std::string DescribeGame() {
  if (!PluginMM::scene) return "not loaded";
  std::string text =
      Format("scene {0}, {1}", PluginMM::scene->model->SceneID,
             PluginMM::scene->IsSceneLoaded() ? "entered" : "being entered: " + PluginMM::scene->DescribeEntry());
  text += Network::IsConnected() ? ", connected" : ", not connected";
  text += DescribeStories();
  const Weak<fight::Battle> battle = CurrentBattle();
  if (!battle) {
    const Ref<IPanel> top = UIManager::FindTopOnlyActive();
    return text + Format(", no battle; top {0}", top ? top.object()->TypeName() : "none");
  }
  text +=
      Format("; battle in round {0}{1}{2}{3}", battle->Round, battle->IsEnd ? ", ended" : "",
             battle->IsHeroTaskPlaying() ? ", a skill playing" : "", battle->IsInSerialSkill() ? ", serial skill" : "");
  const Ref<FightPanel> panel = UIManager::FindPanel<FightPanel>();
  if (!panel) return text + "; no battle screen";
  const Ref<IPanel> cover = UIManager::FindTopOnlyActive();
  text += Format("; battle screen {0}, top {1}", UIManager::IsTopActive(panel) ? "on top" : "covered",
                 cover ? cover.object()->TypeName() : "none");
  text += panel->IsWaitAction() ? ", waits for a move" : panel->IsAction() ? ", plays a move" : ", stopped";
  if (panel->IsAuto()) text += ", auto";
  if (panel->IsReInitGrid) text += ", reshuffle asked";
  if (panel->IsPlayingStartEffect) text += ", start effect";
  if (panel->StopAction_FightGuide) text += ", held by a lesson";
  if (panel->WaitingGuideClick) text += ", a lesson's page waits for a tap";
  return text + "; " + battle->DescribeTasks();
}

namespace {

/// Home, with the connection standing: a battle that the sandbox sends now arrives.
bool IsHomeOnline() {
  return ClientDriver::IsHome() && PluginMM::network->GetLoginState() == NetworkControl::LoginState::EnterScene;
}

/// A lesson lifts the card of the hero whose skill it waits for above its shade, and takes no other move: that card is
/// tapped until the skill is cast.
bool IsLifted(const fight::Fighter& hero) {
  const Weak<SceneObject> card = hero.HeroAppear()->GetCenterUIObj();
  return card && card->Path().find("/heros_hightlight/") != std::string::npos;
}

Vector2 CenterOf(const Ref<Pluzzles::PluzzlesItem>& piece) {
  return ClientDriver::CenterOf(BoardView::ObjectOf(piece));
}

}  // namespace

void Player::Act() {
  if (IsBoardWaiting()) {
    if (!CastSkill() && !UseScroll()) Move();
  } else if (!FollowStory() && !FollowLesson() && !FollowGuide() && !FollowRoad() && !AnswerDialog()) {
    ClientDriver::Step();
  }
}

void Player::ReachBoard() { ActUntil("the board", IsBoardWaiting); }

void Player::ReachBattle() { ActUntil("the board, along the road from home", IsBattleOn); }

void Player::ReachHomeOrBoard() {
  ActUntil("home or the board", [] { return IsBoardWaiting() || IsHomeOnline(); });
}

void Player::PlayMove() {
  Weak<fight::Battle> battle;
  int round = 0;
  ActUntil("a move to be taken", [&] {
    if (battle) return battle->Round > round || battle->IsEnd;
    if (OpenScreen()) {
      battle = CurrentBattle();
      round = battle->Round;
    }
    return false;
  });
}

Player::Outcome Player::PlayBattle() {
  if (const Optional<Outcome> outcome = PlayBattleUnlessLeft()) return *outcome;
  throw Error(Format("The battle was never decided, before it was left ({0})", DescribeGame()));
}

Optional<Player::Outcome> Player::PlayBattleUnlessLeft() {
  ActUntil("a battle", [] { return OpenScreen() != nullptr; });
  _last_cast_round.clear();
  _scroll_due = ++BattlesBegun() % kBattlesAScroll == 0;
  const Weak<fight::Battle> battle = CurrentBattle();
  while (battle && !battle->IsEnd && battle->Round < kMostRounds) PlayMove();
  if (!battle) return std::nullopt;
  if (!battle->IsEnd) {
    throw Error(Format("The battle was never decided, in {0} rounds ({1})", battle->Round, DescribeGame()));
  }
  return Outcome{.is_win = battle->IsWin, .rounds = battle->Round};
}

void Player::ActUntil(std::string_view what, const std::function<bool()>& goal) {
  double give_up = HostClock::RealTime() + kPatience;
  while (!goal() && HostClock::RealTime() < give_up) {
    Act();
    // Energy comes a point at a time, minutes apart: a wait that the game asks for is no sign of being stuck.
    if (road.waits_for_energy()) give_up = HostClock::RealTime() + kPatience;
  }
  if (!goal()) ClientDriver::WaitUntil(Format("{0} ({1})", what, DescribeGame()), goal, 0);
}

bool Player::FollowLesson() {
  const Ref<FightPanel> panel = UIManager::FindPanel<FightPanel>();
  // A dialog over the battle screen, such as the network's error, would take the tap: it is answered first.
  if (!panel || !panel->WaitingGuideClick || !UIManager::IsTopActive(panel)) {
    _lesson_read_at.reset();
    return false;
  }
  if (!_lesson_read_at) _lesson_read_at = HostClock::RealTime() + kReadingTime;
  if (HostClock::RealTime() < *_lesson_read_at) {
    ClientDriver::Step();
    return true;
  }
  _lesson_read_at.reset();
  const Ref<Pluzzles::PluzzlesItem>& middle =
      panel->Board()->model->Item(Pluzzles::PluzzlesArray::Rows / 2, Pluzzles::PluzzlesArray::Columns / 2);
  middle ? ClientDriver::Click(CenterOf(middle)) : ClientDriver::Step();
  return true;
}

bool Player::FollowStory() {
  if (HostClock::RealTime() < _next_look || !TapStoryOn()) return false;
  _next_look = HostClock::RealTime() + kReadingTime;
  ClientDriver::Step();
  return true;
}

bool Player::FollowGuide() {
  if (HostClock::RealTime() < _next_look) return false;
  const Ref<task_guide::GuideArrowPanel> pointer = UIManager::FindPanel<task_guide::GuideArrowPanel>();
  if (!pointer || !pointer->IsShow()) return false;
  // A guide that only tells something ends on a tap of its words.
  const Ref<task_guide::RegisterClickInfo>& told = pointer->register_info();
  if (told && told->showtype == task_guide::GuideShowType::SHOWTYPE_D) {
    const Weak<SceneObject> words = pointer->FindChild("dialog1");
    if (!words || !words->IsActiveInHierarchy()) return false;
    _next_look = HostClock::RealTime() + kReadingTime;
    ClientDriver::Click(ClientDriver::CenterOf(words));
    return true;
  }
  const Weak<SceneObject>& target = pointer->target();
  if (!target || !target->IsActiveInHierarchy()) return false;
  // A pointer left over a window that has since covered its target is the road's to go past.
  const Vector2 point = ClientDriver::CenterOf(target);
  const Weak<SceneObject> hit = UIManager::HitTest(point);
  if (!hit || !(hit == target || hit->IsChildOf(target))) return false;
  _next_look = HostClock::RealTime() + kReadingTime;
  ClientDriver::Click(point);
  return true;
}

bool Player::FollowRoad() {
  if (HostClock::RealTime() < _next_look || !UIManager::RootCamera() || !road.Act()) return false;
  _next_look = HostClock::RealTime() + kReadingTime;
  ClientDriver::Step();
  return true;
}

bool Player::AnswerDialog() {
  if (HostClock::RealTime() < _next_look || !UIManager::RootCamera()) return false;
  _next_look = HostClock::RealTime() + kReadingTime;
  for (const std::string_view name : kOnwardButtons) {
    const Weak<SceneObject> button = ClientDriver::FindNode(name);
    if (!button || !UIManager::IsCanInput(button)) continue;
    const IPanel& dialog = *UIChain::FindInfoByGo(button)->panel;
    ++dialogs[std::string(QualifiedTypeName(typeid(dialog)))];
    ClientDriver::Click(ClientDriver::CenterOf(button));
    return true;
  }
  // One that is still opening gets a second look before it is sent away.
  const Ref<MyPanel2> cover = As<MyPanel2>(UIManager::FindTopOnlyActive());
  const Weak<MyPanel2> earlier_cover = std::exchange(_cover, cover);
  if (!cover || As<FightPanel>(cover) || earlier_cover != cover) return false;
  // Its own close button, where it has one that takes a press, else the back key. A summon's results take no back
  // key and are left by taking what they show.
  for (const std::string_view name : {"btn_exit", "btn_get"}) {
    const Weak<SceneObject> close = cover->FindChild(name, true, false);
    if (!close || !UIManager::IsCanInput(close)) continue;
    ClientDriver::Click(ClientDriver::CenterOf(close));
    return true;
  }
  // A window opened by a tap that slipped under it while it loaded lies over it and may cover its close button; the
  // season's window takes no back key, so the one over it is closed first.
  if (CloseWindowOver(cover)) return true;
  ClientDriver::PressBack();
  return true;
}

bool Player::CastSkill() {
  if (_style == Style::kCareless) return false;
  const Weak<fight::Battle> battle = CurrentBattle();
  // During a lesson only the skill that it lifts is cast, as a player who follows it would.
  const Ref<fight::Fighter> ready = battle->SelfFighters().Find([&](const Ref<fight::Fighter>& hero) {
    if (battle->IsFightStudy && !IsLifted(*hero)) return false;
    return !hero->IsDead() && hero->IsFullMP() && hero->IsFullUIMp() && hero->CanUseSkill() &&
           (_last_cast_round.Get(hero->id, -1) != battle->Round || IsLifted(*hero));
  });
  if (!ready) return false;
  _last_cast_round.Set(ready->id, battle->Round);
  ClientDriver::Click(ClientDriver::CenterOf(ready->HeroAppear()->GetCenterUIObj()));
  ClientDriver::RunFor(kReadingTime);
  return true;
}

bool Player::UseScroll() {
  const Weak<fight::Battle> battle = CurrentBattle();
  if (_style == Style::kCareless || !_scroll_due || battle->IsFightStudy || battle->Round < kScrollRound) return false;
  _scroll_due = false;
  const Ref<FightPanel> panel = OpenScreen();
  Weak<SceneObject> slot;
  for (int index = 1; index <= kScrollSlots && !slot; ++index) {
    const Weak<SceneObject> each = panel->FindChild(Format("item{0}", index));
    const auto item =
        each && each->IsActiveInHierarchy() ? mygui_ext::GetData(each).Cast<PackFight::equip_info>() : nullptr;
    if (item && item->equip_id >= 1 && item->equip_num >= 1) slot = each;
  }
  if (!slot) return false;
  const int32_t scroll = mygui_ext::GetData(slot).Cast<PackFight::equip_info>()->equip_id;
  ClientDriver::Click(ClientDriver::CenterOf(slot));
  ClientDriver::RunFor(kReadingTime);
  if (!panel->IsWaitingUseEquipChoose()) return true;
  // An enemy's marker, else a hero whom the scroll would help; with neither, a second tap on the slot puts it away.
  Weak<SceneObject> target = panel->FindChild("targte_choose_1");
  if (!target || !target->IsActiveSelf()) {
    const entity::SkillDetail& skill = *DB::SkillDetailMap[DB::EquipBaseDic[scroll]->function_value1];
    const Ref<fight::Fighter> hero = battle->SelfFighters().Find(
        [&](const Ref<fight::Fighter>& each) { return !each->IsDead() && CanUseEquipSkill(*each, skill); });
    target = hero ? hero->HeroAppear()->GetCenterUIObj() : slot;
  }
  ClientDriver::Click(ClientDriver::CenterOf(target));
  ClientDriver::RunFor(kReadingTime);
  return true;
}

void Player::Move() {
  const Pluzzles::PluzzlesArray& board = *OpenScreen()->Board()->model;
  Pluzzles::ItemList move;
  if (_style == Style::kSensible) {
    std::bitset<Pluzzles::PluzzlesArray::Columns> enemy_columns;
    for (int column = 0; column < Pluzzles::PluzzlesArray::Columns; ++column) {
      enemy_columns.set(column, CurrentBattle()->HasMonterInColumns(column));
    }
    move = ChooseMove(board, enemy_columns);
  }
  // The careless player takes the game's hint, and so does the sensible one when nothing else is worth a move, such as
  // a bubble in its last round.
  if (move.empty()) Pluzzles::PluzzlesUtility::GetPotentialMatches(board, move);
  // A lesson points at the one swap that it lets the board take, or shows a bonus piece to be used.
  if (const auto& lesson = OpenScreen()->CanMoveGrid(); lesson && lesson->size() == 2) {
    move = {board.Item((*lesson)[0].row(), (*lesson)[0].column()),
            board.Item((*lesson)[1].row(), (*lesson)[1].column())};
  } else if (CurrentBattle()->IsFightStudy) {
    const auto bonus = std::ranges::find_if(board.Cells(), [](const Ref<Pluzzles::PluzzlesItem>& piece) {
      return piece && Pluzzles::IsBonus(piece->Type) && !piece->IsLock;
    });
    if (bonus != board.Cells().end()) move = {*bonus};
  }
  if (move.size() == 1) ClientDriver::Click(CenterOf(move[0]));
  if (move.size() == 2) ClientDriver::Drag(CenterOf(move[0]), CenterOf(move[1]));
  // A tip or a chart that lies over the board took the press, and a tap closes it.
  if (!move.empty() && IsBoardWaiting()) ClientDriver::Click(CenterOf(move[0]));
  ClientDriver::Step();
}

}  // namespace dravik::sandbox
