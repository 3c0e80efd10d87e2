#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class MapConfig;
class MoveUtiles;
class RectTransform;
class TollgateModel;
class TollgateMapPanel;
struct BgTrans;
namespace entity {
struct MapChapterPos;
struct TollgateBase;
struct TollgateChapterBase;
}  // namespace entity

/// The campaign map: a picture larger than the screen with an island for each chapter. Dragging moves it, an
/// island's tap zooms onto the island and lays out its stages along a path, a stage's tap opens what it offers.
class TollgateBigMap2 : public UILogic {
 public:
  /// The longest wait for a chapter's rune before its conquest goes on without it, in ms.
  static constexpr int kRuneWaitMs = 3000;

  TollgateBigMap2();

  /// Each opening of the map: the islands' states, then the island to open by itself. Before the campaign's progress
  /// has come, as after a login again, it stops at the world view's bounds and waits for the progress.
  void UpdateUI();
  /// Back to the world view, when the map closes.
  void initMap();
  /// Taps a stage, as its icon would.
  void ClickTollgate(int32_t tollgate_id);
  /// What a stage's tap opens, by the stage's kind and state.
  void DealWithClickTollgate(int32_t tollgate_id);
  /// The map panel's "btn_leave".
  void OutClick(const std::string& id);
  /// Lays out the open island's stage path.
  void UpdateTollgateList(int32_t chapter_id, int32_t difficulty);
  /// Binds an island slot to its chapter and fills its caption.
  void UpdateChapterList(const Weak<SceneObject>& slot, const Ref<entity::TollgateChapterBase>& chapter);
  void UpdateChapterInfo(const Weak<SceneObject>& slot, int32_t chapter_id);
  /// Jumps to an island in the world view.
  void MoveToChapter(int32_t chapter_id);
  /// Glides to an island and lifts its cloud, as a conquest does.
  void MoveToIsland2(int32_t chapter_id);

  // Motion, on `_bgtrans`.
  void InitConfig();
  /// Moves the target by a drag's delta, resisting past the soft bounds; true when a hard bound clamped.
  bool CheckBound(Vector2 delta);
  bool reachEdge() const;
  void MoveToIsland(const Weak<RectTransform>& island);
  /// Where the picture shows the island in the world view, resisted and clamped as a drag would be.
  Vector2 GetBgPosition(const Weak<RectTransform>& island) const;
  void DealWithClickChapter(const Ref<entity::TollgateChapterBase>& chapter, const Weak<SceneObject>& body,
                            int32_t difficulty);
  Routine SlideMove(Vector2 move);
  Routine MoveAndChangeSpeed(Ref<BgTrans> target, Vector2 move, float duration, Vector2 edge);
  Routine BackToEdge();
  Routine _MoveToIsland(Weak<RectTransform> island, bool from_in);
  Routine ChangePosAndScale(Ref<BgTrans> target, Vector2 start_pos, Vector2 start_scale, Vector2 end_pos,
                            Vector2 end_scale, float duration);
  Routine ExpandMap(int32_t chapter_id, float scale, Vector2 island_pos, int32_t difficulty);
  Routine ShrinkMap(Weak<RectTransform> island, bool show_menu);

  // Progress animations.
  Routine _ConquerPvP(Weak<SceneObject> icon, int32_t tollgate_id);
  Routine _Tollgate3_10End();
  Routine _ScaleMap(Weak<SceneObject> slot, int32_t chapter_id);
  Routine _MoveToIsland2(Weak<SceneObject> slot, int32_t chapter_id);
  /// Cycles a stage's reward pictures on its icon, held weakly: a fill of the path restarts it on the new icon.
  Routine _RollTollgateIcon(Weak<SceneObject> icon, Ref<entity::TollgateBase> stage);

  /// The island slot of a chapter, "mapbg/chapterlist/chapter{id}"; null when there is none.
  Weak<SceneObject> FindSlot(int32_t chapter_id) const;

  Weak<TollgateModel> _model;
  Weak<RectTransform> _bg;    ///< "mapbg"
  Weak<SceneObject> _sel_go;  ///< The body of the island last chosen.
  Weak<MapConfig> _config;
  Weak<MoveUtiles> _bgmove;
  int64_t dragStartTime = 0;   ///< Client ms at the start of the drag.
  Vector2 btn_init_pos{0, 0};  ///< The chosen island's place in the island list.
  Vector2 bg_init_pos{0, 0};   ///< Where the picture returns when the island closes.
  float expandscale = 1.8F;    ///< The picture's scale in an island's view.
  int32_t tollgate_index = 0;  ///< The number of the next numbered stage icon while a path fills.
  Ref<BgTrans> _bgtrans;       ///< Every motion writes this target, (0, 0, 0.75) at first.
  bool canClick = false;
  bool canMove = false;
  bool isexpand = false;  ///< An island is open.
  bool isexpanding = false;
  bool needChapterUpdate = false;  ///< Bind the island buttons again at the next return to the world.
  bool auto_seek = true;
  int32_t auto_island = 0;      ///< Opened at the next refresh when not seeking; 0 none.
  bool enter_by_click = false;  ///< The player opened the map, rather than the return from a battle.
  int32_t cardshowdelay = 0;
  int32_t chapter_zero = 10100;  ///< The prologue's chapter.
  bool awaits_progress = false;  ///< The last refresh stopped for want of the campaign's progress.

 protected:
  void OnInit() override;
  void OnClick(const std::string& id) override;
  void OnBeginDrag(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  void OnEndDrag(const std::string& id) override;

 private:
  void Seek();
  void OpenChapter(int32_t chapter_id, int32_t difficulty);
  void ChooseIsland(const Ref<entity::TollgateChapterBase>& chapter);
  void UpdateTollgate(const Weak<SceneObject>& item, const Ref<entity::TollgateBase>& stage,
                      const entity::MapChapterPos& position);
  void ShowRewardIcon(const Weak<SceneObject>& item, const entity::TollgateBase& stage);
  void ShowCard(const Weak<SceneObject>& item, const entity::TollgateBase& stage);
  void ShowChoiceBox(const entity::TollgateBase& stage);
  void ShowClosedStageTip(const entity::TollgateBase& stage);
  /// Renames the slots after the chapters in `order_by` and sets each one's island and cloud.
  void LayOutSlots(bool show_menu);
  /// The map panel's menus and strips, off during a conquest.
  static void ShowMenus(bool show);
  static Ref<TollgateMapPanel> MapPanel();
  Vector2 Position() const;
  /// The position nearest to `p` inside the soft bounds, where the picture covers the screen.
  Vector2 CoveringTheScreen(Vector2 p) const;
  /// The island's place in the island list.
  static Vector2 SlotPosition(const Weak<RectTransform>& island);

  /// The passed last stage of the path being filled whose conquest is due, or 0.
  int32_t _end_stage = 0;
};

}  // namespace dravik
