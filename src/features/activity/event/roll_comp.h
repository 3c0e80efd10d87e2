#pragma once

#include "base/base.h"
#include "platform/scene/component.h"
#include "platform/scene/spatial.h"
#include "ui/widgets/list/kept_items.h"

namespace dravik {

class List;
class RectTransform;
class SceneObject;

/// One reel of a slot machine: a clipped column of rows built from a data list, which jumps to an item or spins
/// upward through a cycle of items until the item stands at the centre. Only the rows that touch the frame exist;
/// the frame is the object that carries the reel, and its descendant "content" the list of rows.
class RollComp final : public Component {
 public:
  RECORD(RollComp, Component);
  using Filler = Action<Weak<SceneObject>, const Value&>;

  /// Takes the items and the filler that draws one of them; a second call appends the items again.
  template <class T>
  void InitView(Action<Weak<SceneObject>, Ref<T>> UpdateUIHandler, const Array<Ref<T>>& datalist) {
    // An item of another type throws as it is drawn; none passes on as null.
    _update_handler = [handler = std::move(UpdateUIHandler)](Weak<SceneObject> item, const Value& data) {
      handler(item, data.Cast<T>());
    };
    Array<Value> items;
    for (const Ref<T>& element : datalist) items.push_back(Value(element));
    SetUp(std::move(items));
  }
  /// Jumps to the item, or spins to it with `ani`.
  void MoveToItem(const Value& data, bool ani);
  /// The data of the row nearest the frame's centre line, the later of two as near; none without rows.
  Value getCenterData();
  void InitRandData();
  void updateList(bool initflag);
  void aligncenter();
  void UpdateChildren();
  /// The bounds of the first row that touches the frame, and its virtual index.
  Bounds GetFirstSeenItem(int& realindex);
  static bool Contains(const Rect& root_rt, const Bounds& childbounds, float error_rate);
  /// The cycle's position of a virtual index, which runs without bound either way.
  int GetDataIndex(int index) const;
  /// Each rebuild of the rows; a spin rebuilds them only as its first visible row changes.
  int RebuildCount() const { return _rebuilds; }

  Filler _update_handler;
  Array<Value> _data_list;
  Array<Value> _rand_list;
  Value _dest_item;
  Weak<SceneObject> m_listGo;
  float moveStartTime = 0;
  int show_num = 3;
  int rand_num = 10;
  float list_padding = 40;
  int realstartIndex = 0;
  int realEndindex = 0;
  float fast_step = 50;  ///< Layout units a frame.
  float slow_step = 25;
  float min_time = 1;  ///< Seconds of game time that a spin lasts at least.
  float slowtime = 0.1F;
  bool startMove = false;
  bool moveSim = false;  ///< Spins to `_data_list[SimIndex]` at the next frame.
  int SimIndex = 1;
  float curCenterOffset = 0;
  float min_offset = 10;
  float min_speed = 2;
  float time_use = 0;

 private:
  void SetUp(Array<Value> items);
  void OnLateUpdate() override;
  RectTransform& ListRect() const;
  Weak<List> ListOf() const;
  void RaiseList(float amount);
  float Step() const;

  int _rebuilds = 0;
  /// The rows that a rebuild frees, kept for the rows it adds.
  const Ref<KeptItems> _kept_rows = New<KeptItems>();
};

}  // namespace dravik
