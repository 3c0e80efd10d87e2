#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ParticalInstance;
class RuneModel;
namespace entity {
struct RuneBase;
}

/// One element line of the line bonus window: its three runes by place.
struct RuneAddItem : Object {
  int32_t pos = 0;
  std::string pic;
  std::string addText;  ///< The line's bonus, a format of its summed percent.
  std::array<Ref<entity::RuneBase>, 3> itemlist;
};

/// The bonus of each element line: its runes, the owned ones in colour, and the percent they add.
class RuneAddPanel : public MyPanel2 {
 public:
  RuneAddPanel();

 private:
  void OnRefresh() override;
  void UpdateItem(Weak<SceneObject> item, Ref<RuneAddItem> line);

  Node<List> m_list{this, "list"};
};

/// A rune's name, effect, way to get it and when it was got; a hidden rune not yet owned keeps them secret.
class RuneTipsPanel : public MyPanel2 {
 public:
  RuneTipsPanel();
  void OpenWith(Ref<entity::RuneBase> rune) { info = std::move(rune); }
  const Ref<entity::RuneBase>& rune() const { return info; }

 private:
  void OnRefresh() override;

  Ref<entity::RuneBase> info;
  Node<SceneObject> _rune{this, "runeitem"};
  Node<SceneObject> _big_rune{this, "big_runeitem"};
};

/// The big tip of a rune to win, among the main runes; or, once every such rune is won, a word that says so.
class RuneShowTipPanel : public MyPanel2 {
 public:
  /// The rune to win, its place among the main runes, or, with `passFlag`, the word that every one is won.
  RuneShowTipPanel(int32_t ShowRuneId, int32_t orderby, bool passFlag = false);

  const int32_t ShowRuneId;
  const int32_t orderby;
  const bool passFlag;

 private:
  void OnRefresh() override;

  Array<Ref<entity::RuneBase>> m_big_runelist;
  Node<SceneObject> _runes{this, "runelist"};
};

/// The reveal of a rune just obtained; it hides itself at the reveal's end.
class RuneGetPanel : public MyPanel2 {
 public:
  RuneGetPanel();
  ~RuneGetPanel() override;
  void OpenWith(Ref<entity::RuneBase> rune) { info = std::move(rune); }
  const Ref<entity::RuneBase>& rune() const { return info; }

  int32_t runeindex = -1;  ///< Among the main runes; -1 for another.

 private:
  void OnRefresh() override;
  /// The reveal's effects go with it, however it ends.
  void OnHide() override;
  bool OnPressBack() override { return false; }
  Routine showeffect();
  void Play(int32_t effect, const Weak<SceneObject>& on);

  Ref<entity::RuneBase> info;
  Array<Ref<entity::RuneBase>> m_big_runelist;
  Array<Weak<ParticalInstance>> _effects;
  Node<SceneObject> _normal{this, "normal"};
  Node<SceneObject> _big{this, "big"};
  Node<SceneObject> _rune{this, "runeitem"};
  Node<SceneObject> _big_runes{this, "big/runelist"};
};

}  // namespace dravik
