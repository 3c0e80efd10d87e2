#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

class MapConfig;
class MoveUtiles;
class RectTransform;
class TollgateModel;
struct BgTrans;
namespace entity {
struct TollgateChapterBase;
}  // namespace entity

/// The campaign map: a picture larger than the screen with an island for each chapter. Dragging moves it, an
/// island's tap zooms onto the island and lays out its stages along a path, a stage's tap opens what it offers.
class TollgateBigMap2 : public UILogic {
 public:
  TollgateBigMap2();

  /// Each opening of the map: the islands' states, then the island to open by itself.
  void UpdateUI();
  /// Back to the world view, when the map closes.
  void initMap();
  /// Taps a stage, as its icon would.
  void ClickTollgate(int32_t tollgate_id);
  /// The map panel's "btn_leave".
  void OutClick(const std::string& id);
  /// Lays out the open island's stage path.
  void UpdateTollgateList(int32_t chapter_id, int32_t difficulty);
  void UpdateChapterList(const Weak<SceneObject>& slot, const Ref<entity::TollgateChapterBase>& chapter);
  void MoveToChapter(int32_t chapter_id);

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

 private:
  // TODO(campaign): the map's view, motion, taps, animations and stage path.
};

}  // namespace dravik
