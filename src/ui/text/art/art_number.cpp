/*
 * Turns an integer into a row of sprite children. `GetItemList` picks the sign and digits that
 * have a sprite, and `UpdateUI` makes the children match that list.
 */
#include "ui/text/art/art_number.h"

#include "ui/widgets/core/set_property.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/image/image.h"

namespace dravik {

REGISTER_COMPONENT(ArtNumber);

void ArtNumber::set_value(int value) {
  if (SetProperty(value_, value)) UpdateUI();
}

Array<ArtNumber::ItemInfo> ArtNumber::GetItemList() const {
  Array<ItemInfo> items;
  // Zero gets neither sign.
  if (value_ > 0 && sprite_positive) items.push_back({sprite_positive, "+"});
  if (value_ < 0 && sprite_negative) items.push_back({sprite_negative, "-"});
  // Widened before `abs`, since -2147483648 has no positive counterpart in 32 bits.
  for (const char digit : ToText(std::abs(int64_t{value_}))) {
    const int index = digit - '0';
    if (digit_list.HasIndex(index) && digit_list[index]) items.push_back({digit_list[index], {digit}});
  }
  return items;
}

void ArtNumber::UpdateUI() {
  const Array<ItemInfo> items = GetItemList();
  SceneObject& row = OwningObject();
  while (row.ChildCount() < items.size()) SceneObject::CreateRect("", &row);
  for (int i = 0; i < row.ChildCount(); ++i) {
    const Weak<SceneObject> child = row.Child(i);
    // Surplus children are switched off and kept for reuse: going from 123 to 45 hides the third.
    child->SetActive(i < items.size());
    if (i >= items.size()) continue;
    child->name = "item_" + items[i].name;
    child->GetOrAddComponent<UIState>();
    child->GetOrAddComponent<Image>()->set_sprite(items[i].sprite);
  }
}

void ArtNumber::SaveProperties(const ValueTable& table) const { table->Set("value", value_); }

void ArtNumber::LoadProperties(const ValueTable& table) {
  // Bypasses `set_value`, so the children are rebuilt even when the value is the same.
  value_ = (*table)["value"].To<int32_t>();
  UpdateUI();
}

}  // namespace dravik
