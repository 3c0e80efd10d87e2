#pragma once

#include "core/task/task.h"
#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ParticalInstance;
class ScrollRect;

namespace entity {
struct HeroPoolStamp;
}  // namespace entity

/// The stamp cards of one pool, "summon_stamp_panel" for a hero pool and "equip_stamp_panel" for an equipment pool.
class HeroSummonStampPanel : public MyPanel2 {
 public:
  /// A reward of a card's slot.
  struct EquipItem : Object {
    int32_t equip_id = 0;
    int32_t num = 0;
    bool got = false;
  };

  /// The cards of a pool of that type, `HeroPoolStampDefs::POOL_TYPE_*`, in the tree of its type.
  HeroSummonStampPanel(int32_t pool_id, int32_t type);
  static Ref<HeroSummonStampPanel> ShowPanel(int32_t pool_id, int32_t type) {
    return ShowNew<HeroSummonStampPanel>(pool_id, type);
  }

  const int32_t PoolID;
  /// `HeroPoolStampDefs::POOL_TYPE_*`
  const int32_t TypeID;

  /// The card shown large.
  int SelectIndex() const { return _select_index; }

  /// A card's rewards, the first `stamps` of them got; also for the result of a stamp.
  template <class Entry>
  static Array<Ref<Entry>> Rewards(const entity::HeroPoolStamp& card, int32_t got);
  /// Draws a list of reward entries into "signlist" under `node`.
  template <class Entry>
  static void FillSignList(const Weak<SceneObject>& node, const Array<Ref<Entry>>& entries);

 private:
  void OnRefresh() override;
  void OnHide() override;
  void OnScrollStop(const std::string& id) override;
  void UpdateSelectItem();
  void OnInitItem(const Weak<SceneObject>& item, const Ref<entity::HeroPoolStamp>& card);
  int32_t StampsOn(const entity::HeroPoolStamp& card) const;
  Routine UpdateItemTime(int32_t end_time);
  void ReleaseEffect();

  Node<List> _cards{this, "content"};
  Node<ScrollRect> _scroll_rect{this, "scroll_rect"};
  Weak<ParticalInstance> _effect;
  int _select_index = 0;
  SharedArray<Ref<PackHeroPoolStamp::stampCard>> _server_stamps;
  Array<Ref<entity::HeroPoolStamp>> _stamp_info;
};

/// The stamp just won, "summon_stamp_get_panel" after a hero draw and "equip_stamp_get_panel" after an equipment draw.
class HeroSummonStampResultPanel : public MyPanel2 {
 public:
  /// A reward of a card's slot.
  struct EquipItem2 : Object {
    int32_t equip_id = 0;
    int32_t num = 0;
    bool got = false;
  };

  /// The stamp at `stamp_index` of the card `stamp_id`, after an equipment draw or a hero draw.
  HeroSummonStampResultPanel(bool equip, int32_t stamp_id, int32_t stamp_index, int32_t ping_fen);
  static Ref<HeroSummonStampResultPanel> ShowPanel(bool equip, int32_t stamp_id, int32_t stamp_index,
                                                   int32_t ping_fen = 0);

  /// The card.
  const int32_t StampId;
  /// From 1, the stamp just won.
  const int32_t StampIndex;
  /// The rating prompt's sort to offer afterwards; 0 for none.
  const int32_t PingFen;

  /// The stamp has played and its reward is open: a tap closes.
  bool CanClose() const { return _can_close; }

 private:
  /// No tap closes it until this showing's stamp has landed.
  void OnShow() override { _can_close = false; }
  /// The card's slots, and the stamp that lands on the one just won: without the card it hides.
  void OnRefresh() override;
  void OnClick(const std::string& id) override;
  Routine _Effect(Weak<SceneObject> item, int32_t equip_id, int32_t num);

  bool _can_close = false;
  Node<List> _slots{this, "signlist"};
};

}  // namespace dravik
