#pragma once

#include "ui/framework/logic/ui_logic.h"

namespace dravik {

namespace entity {
struct Character;
}

/// The currencies in the order of their entries; each is also the bit of its flag.
enum class MoneyType { Gold, Silver, Iron, Energy, Honor, Guoshi, Course, seed, COUNT };

/// Which entries a bar shows.
enum class MoneyMask : int32_t {
  None = 0,
  Gold = 1,
  Silver = 2,
  Iron = 4,
  Energy = 8,
  Honor = 16,
  Guoshi = 32,
  Course = 64,
  Seed = 128,
};

/// The currency strip at the top of a panel, on its part "money_bar": up to eight entries, each with its value, and
/// for some a fill, an energy countdown and a plus. A tap on an entry opens where that currency is had.
class MoneyBarLogic : public UILogic {
 public:
  struct MoneyItemInfo : Object {
    MoneyItemInfo(Weak<SceneObject> entry, MoneyType of_type) : go(std::move(entry)), type(of_type) {}

    Weak<SceneObject> go;
    MoneyType type;
  };

  MoneyBarLogic();

  MoneyMask mask() const { return _mask; }
  /// Redraws when it changes.
  void set_mask(MoneyMask mask);
  void set_mask(int32_t mask) { set_mask(static_cast<MoneyMask>(mask)); }
  /// From the player's character; nothing while the bar is hidden.
  void UpdateUI();
  void UpdateUI(const Ref<entity::Character>& roleinfo);
  /// Writes one entry, found by its type when `info` is null.
  void UpdateItemValue(MoneyType type, Ref<MoneyItemInfo> info, const std::string& value, float percent);
  /// Where flying icons of the currency land; null without its entry.
  Weak<SceneObject> GetTypePosObj(MoneyType type) const;

 private:
  void OnInit() override;
  void OnRefresh() override { UpdateUI(); }
  void OnHold(const std::string& id, bool is_start) override;
  void OnClickAdd(MoneyType type, const Weak<SceneObject>& entry);
  static std::string getItemValue(const Ref<entity::Character>& role, MoneyType type);
  /// The energy countdown, looked at every half second and written into its own string when its second moves on.
  Routine _UpdateVitTime(Weak<SceneObject> times);
  static void udpateExpBar(const Weak<SceneObject>& expbargo, float percent);

  std::array<Ref<MoneyItemInfo>, 8> _infos;
  MoneyMask _mask = MoneyMask::Gold;
};

}  // namespace dravik
