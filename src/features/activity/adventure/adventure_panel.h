#pragma once

#include <map>

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class CanvasGroup;
class ClipSlider;
class DragableImage;
class LineRenderer;
class MoneyBarLogic;
class ParticalInstance;
namespace entity {
struct Adventure;
}
namespace PackAdventure {
struct pointData;
}

/// The adventure map of a period activity: every point with its state, the lines from the points before it, its
/// first clearer's head and its countdown, the count of taken boxes and the countdown to the adventure's start. The
/// map is dragged, and zooms between the detail mode at scale 1 and the full mode that shows the whole map.
class AdventurePanel : public MyPanel2 {
 public:
  struct Opening {
    std::string tree;  ///< Of the activity's canvas style.
    int parent_sort_id = 0;
    int activity_id = 0;
    float left_start_time = 0;  ///< Seconds until the adventure starts.
    bool in_full_mode = false;
  };
  explicit AdventurePanel(Opening opening);

  const int ParentSortID;
  const int ActivityID;
  float LeftStartTime;
  bool InFullMode;

  /// A view motion runs, and points, "btn_go", pinches and drags are ignored.
  bool InAnimation() const { return _inscle_anim; }
  /// The map's scale in full mode, as the tree builds it.
  float FullModeScale() const { return _map_scale_from; }
  /// The width multipliers of the lines from done points and from the others, as the view draws them now.
  std::pair<float, float> LineWidths() const;
  /// The point that the view centres on by default, or null.
  Weak<SceneObject> DefaultFocus() const { return _default_focus_item; }

 private:
  /// What is drawn for one point: its effects, and the lines into it from done points and from the others. A redraw
  /// takes back the effects that it plays again as they were, under the same node, and releases the rest.
  struct PointEntity {
    Array<Weak<ParticalInstance>> effects;
    Array<Weak<LineRenderer>> cu_line;
    Array<Weak<LineRenderer>> xi_line;
    Weak<CanvasGroup> head_group;  ///< In `_alpha_objs`.
    void ClearEffect();
    /// Empties the lists; the effects wait for `Play` to take them back until `ReleaseStale`.
    void Redrawing();
    Weak<ParticalInstance> Play(int effect_id, const Weak<SceneObject>& parent);
    void ReleaseStale();

   private:
    Array<Weak<ParticalInstance>> stale;
  };
  using Row = Ref<entity::Adventure>;
  using Server = Ref<PackAdventure::pointData>;

  void OnShow() override;
  void OnHide() override;
  void OnClick(const std::string& id) override;
  void OnBeginDrag(const std::string& id) override;
  void OnDrag(const std::string& id) override;
  void OnEndDrag(const std::string& id) override;

  friend struct AdventureMapBench;

  // The map (adventure_panel.cpp).
  /// The map's rows, and the node of each, in ascending point id.
  void CollectPoints();
  void UpdateUI();
  void UpdatePoint(const Weak<SceneObject>& item, const Row& row, const Server& server);
  void DrawLines(PointEntity& entity, const Weak<SceneObject>& item, const Row& row, const Server& server);
  /// Stretches the effect's child line from `from` to `to`; null when the effect has none.
  Weak<LineRenderer> Line(const Weak<ParticalInstance>& effect, const Weak<SceneObject>& from,
                          const Weak<SceneObject>& to) const;
  void UpdateBox();
  Server ServerOf(const Row& row) const;
  Weak<SceneObject> ObjectOf(int point_id) const;
  Routine CountTime(Weak<SceneObject> copy, int open_time);
  Routine CountStart();
  void OnDataUpdate(int pid);
  void OnPintRewardGet(int pid, int point_id);
  void RedrawPoint(int point_id);
  void ShowPointPanel(Server server);

  // The motion (adventure_panel_motion.cpp).
  void SetScale(float scale, bool fix_edge);
  void SetLineWidths(float xi_width, float cu_width);
  /// Where the root shows the point at the centre, within the drag's range and moved as little as it takes to keep
  /// the points clear of the window's bars and uncut by its edges.
  Vector2 CentreOf(const Weak<SceneObject>& go) const;
  Vector2 ClearOfTheBars(Vector2 centre) const;
  Weak<SceneObject> FocusOrLast() const { return _default_focus_item ? _default_focus_item : _last_item; }
  Routine _ShowHead(bool show, int time, int delay);
  Routine ScaleStart();
  Routine ToDetailMode(Weak<SceneObject> go);
  Routine ToFullMode();
  Routine _MoveAndShowPanel(Weak<SceneObject> go, bool show_panel);
  Routine MoveToDefault();
  void OnClickPoint(const Weak<SceneObject>& go);
  void OnClickGo();
  void OnScaleScreen(float scale_distance);
  void LockView(bool on);

  std::map<int, Row> _csv_data_list;
  std::map<int, Weak<SceneObject>> _obj_dict;
  std::map<int, PointEntity> _ponit_dict;  ///< By row id.
  Array<Weak<CanvasGroup>> _alpha_objs;
  Node<SceneObject> _time_node{this, "map_scale/times"};  ///< Copied onto each point that counts to its opening.
  Array<Weak<SceneObject>> _time_nodes;
  Ref<MoneyBarLogic> _moneybar;
  Node<SceneObject> _map_scale{this, "map_scale"};
  Node<SceneObject> _cloud_root{this, "cloud"};
  Node<ClipSlider> _box_bar{this, "progress_bar"};
  Weak<ParticalInstance> _cloud_effect;

  Ref<DragableImage> _drag;
  bool _inscle_anim = false;
  int _default_focus_point_id = -1;
  Weak<SceneObject> _default_focus_item;
  Weak<SceneObject> _default_move_to_item;
  Weak<SceneObject> _last_item;
  float _pinch_sum = 0;  ///< Of the pinch under way.
  float _last_pinch_time = -1;
  float _map_scale_from = 0.4F;
  float _map_scale_to = 1;
  static constexpr float CLOUD_PARAM = 0.5F;
  // The width multipliers of the lines, in world units, in detail mode; full mode halves them.
  static constexpr float kDoneLineWidth = 0.02F;
  static constexpr float kOtherLineWidth = 0.05F;
};

}  // namespace dravik
