#pragma once

#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

class FightTextPanel;
class Sprite;

/// One floating text. It goes back to its panel's cache when its clip has played.
class FightText : public UIBehaviour {
 public:
  using Sprites = SharedArray<Ref<Sprite>>;

  void SetText(std::string_view text) const;
  void SetSpriteList(const Sprites& list) const;
  void SetSpriteList(const Sprites& list1, const Sprites& list2) const;
  /// A `sort_id` other than 0 pushes the recent texts of the same id and type up.
  void PlayOnce(int sort_id, int sort_type);
  void UpdatePos() const;

  /// Every enabled one.
  static inline Array<Weak<FightText>> all_list;

  std::string anim_type;  ///< The name of its template.
  Weak<FightTextPanel> panel;
  Vector2 pos;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void DoSort() const;

  int _sort_id = 0;
  int _sort_type = 0;
  float _time_start = 0;
  float _time_end = 0;  ///< 0 while it is not timed.
};

/// Spells a number, between optional titles and a tail, in the sprites of one atlas.
class FightTextBuilder {
 public:
  explicit FightTextBuilder(std::string_view atlas_name) : _atlas_prefix(Format("{0}/", atlas_name)) {}

  /// Keeps `num_type`.
  void Reset();
  FightText::Sprites Build() const;

  std::string title2;
  std::string title1;
  std::string num_type;  ///< What the digits' sprite names begin with; empty for no number.
  std::string tail;
  bool has_plus = false;
  int num = 0;

 private:
  std::string _atlas_prefix;
};

}  // namespace dravik
