/*
 * Draws the tabs for the head, the frame and the pin, and turns taps into requests. Each tab
 * rebuilds its list from the character model and the base tables when a model event fires, and
 * marks the item that the role's fields name. A tap on an unmarked item raises a change, which is
 * cancelled while the request goes out, so the mark moves only with a later refresh. A tap on the
 * marked item raises no change and reaches the request through the click instead.
 */
#include "features/role/profile/role_change_head_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/role.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/role.h"
#include "features/role/character_control.h"
#include "net/records/character.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

CharacterModel& RoleModel() { return *PluginMM::character->model; }
// Dereferences the loaded character, so the tabs need one before they refresh.
const entity::Character& Role() { return *RoleModel().Character; }

/// Worn while set and not past its end; an end below 1 is none.
int32_t Worn(int32_t id, int32_t end_time) {
  if (id < 1) return 0;
  if (end_time < 1) return id;
  // The end itself is already too late: id 5 with end 1000 is worn at server time 999 and gives 0
  // at 1000.
  return TimeUtils::GetServerTimeSec() < end_time ? id : 0;
}

/// The owned records that lead the list: those without an end, and those whose time has come.
bool LeadsList(Optional<int32_t> over_time) {
  // A record without the field counts as one with end 0.
  const int32_t end = over_time.value_or(0);
  return end == 0 || end < TimeUtils::GetServerTimeSec();
}

/// The item tapped when it is the one marked: a tap leaves a marked toggle of the list on and raises no change, yet
/// the player asks for the worn part again by it. Only the toggle's own click counts, since the item's button raises
/// one too.
Weak<SceneObject> TappedMarkedItem(const Weak<UIBehaviour>& sender) {
  const Weak<Toggle> toggle = As<Toggle>(sender);
  return toggle && toggle->isOn() ? Weak<SceneObject>(&toggle->OwningObject()) : nullptr;
}

/// The role's own head in a frame or pin item.
void DrawOwnHead(const Weak<SceneObject>& go) {
  mygui_ext::SetRawImage(go, "icon", AtlasNameUtils::GetRoleHeadPic(Role().head_id));
}

}  // namespace

int32_t RoleChangeHeadPanel::CurrentFrame() { return Worn(Role().head_frame_id, Role().head_frame_id_time); }
int32_t RoleChangeHeadPanel::CurrentPin() { return Worn(Role().head_drawing_pin_id, Role().head_drawing_pin_id_time); }

RoleChangeHeadLogic::RoleChangeHeadLogic() {
  RefreshOn(RoleModel().EventCharacterUpdate);
  RefreshOn(RoleModel().EventOnHeadUpdate);
}

void RoleChangeHeadLogic::OnShow() { RoleModel().GetHeadOwn(); }

void RoleChangeHeadLogic::OnRefresh() {
  const SharedArray<int32_t>& owned = RoleModel().role_own_heads;
  Array<Ref<entity::HeadPortraitBase>> heads;
  // Until the owned heads are set, the list is drawn empty. Items come from the table's rows, so
  // an owned id without a row gets none.
  if (owned) heads = DB::HeadPortraitBaseList.Where([&](const auto& row) { return owned->Contains(row->id); });
  heads.Sort([](const auto& a, const auto& b) { return a->orderby < b->orderby; });
  FindChild<List>("content")->UpdateItems(heads, {this, [](Weak<SceneObject> go, Ref<entity::HeadPortraitBase> row) {
    go->name = Format("headitem{0}", row->id);
    mygui_ext::SetData(go, row);
    mygui_ext::SetRawImage(go, "icon", row->head_path);
    mygui_ext::SetToggle(go, row->id == Role().head_id);
  }});
}

void RoleChangeHeadLogic::OnPreChange(const std::string& id) {
  const auto row = mygui_ext::ChangingItemData<entity::HeadPortraitBase>(_cur_event_data);
  if (!row) return;
  // Cancelling leaves the marked toggle as it was. The mark moves when a refresh finds another
  // head_id on the role.
  _cur_event_data->canceled = true;
  RoleModel().ChangeHead(row->id);
}

// An unmarked item stays off because its change was cancelled, so it gives null here and its
// request is not sent a second time.
void RoleChangeHeadLogic::OnClick(const std::string& id) {
  const Weak<SceneObject> item = TappedMarkedItem(_cur_sender);
  if (const auto row = item ? mygui_ext::FindData<entity::HeadPortraitBase>(item) : nullptr)
    RoleModel().ChangeHead(row->id);
}

RoleChangeHeadFrameLogic::RoleChangeHeadFrameLogic() {
  RefreshOn(RoleModel().OnHeadFrameUpdate);
  RefreshOn(RoleModel().EventCharacterUpdate);
}

void RoleChangeHeadFrameLogic::OnInit() { _itemlist = FindChild<List>("content"); }

void RoleChangeHeadFrameLogic::updateview() {
  const auto& owned = RoleModel().HeadFramesList;
  // Id 0 is the item for wearing no frame, and it stays first.
  Array<int32_t> ids{0};
  if (owned) {
    for (const auto& frame : *owned) {
      if (LeadsList(frame->over_time) && !ids.Contains(frame->head_frame_id)) ids.push_back(frame->head_frame_id);
    }
  }
  // The rest of the table follows in its own order. With frame 3 leading and the table holding 1,
  // 2 and 3, the list is 0, 3, 1, 2.
  for (const auto& row : DB::HeadFrameBaseList) {
    if (!ids.Contains(row->id)) ids.push_back(row->id);
  }
  const int32_t worn = RoleChangeHeadPanel::CurrentFrame();
  const int32_t pin = RoleChangeHeadPanel::CurrentPin();
  // The owned list and the worn ids are captured by copy, so drawing an item does not rely on
  // locals that are gone once this method returns.
  _itemlist->UpdateItems(ids, {this, [owned, worn, pin](Weak<SceneObject> go, int32_t frame_id) {
    go->name = Format("frameitem{0}", frame_id);
    mygui_ext::SetData(go, frame_id);
    DrawOwnHead(go);
    // The last argument is 0 instead of the role's end time, so an item's picture does not depend
    // on when the worn frame ends.
    mygui_ext::SetSprite(go, "border", AtlasNameUtils::GetRoleHeadFrame(Role().gender, frame_id, 0));
    PrefabUtils::UpdateHeadPin(mygui_ext::FindChild(go, "icon_pin"), pin, 0);
    mygui_ext::SetToggle(go, frame_id == worn);
    // Id 0 needs no record, so the item without a frame is not grey. For the others a record with
    // that id is enough, whatever its over_time says.
    const bool has = frame_id < 1 || (owned && owned->Any([&](const auto& f) { return f->head_frame_id == frame_id; }));
    rect_ext::SetGrayAll(go, !has, true, false);
  }});
}

void RoleChangeHeadFrameLogic::OnPreChange(const std::string& id) {
  const AnyNode item = mygui_ext::ChangingItem(_cur_event_data);
  if (!item) return;
  // Cancelled before ownership is looked at, so a tap on a grey frame leaves the mark in place
  // too.
  _cur_event_data->canceled = true;
  Choose(item);
}

void RoleChangeHeadFrameLogic::OnClick(const std::string& id) {
  if (const Weak<SceneObject> item = TappedMarkedItem(_cur_sender)) Choose(item);
}

void RoleChangeHeadFrameLogic::Choose(const AnyNode& item) {
  // The item carries the bare frame id, and 0 is a real choice, so a missing value is told by
  // IsNone and not by the number.
  const Value data = mygui_ext::FindData(item, [](const Value& v) { return v.IsInteger(); });
  if (data.IsNone()) return;
  const int32_t frame_id = data.To<int32_t>();
  const auto& owned = RoleModel().HeadFramesList;
  // An id below 1 takes the frame off and skips the ownership test. For a frame not owned, nothing
  // is sent and the tip of its row is shown; an id without a row does nothing.
  if (frame_id < 1 || (owned && owned->Any([&](const auto& f) { return f->head_frame_id == frame_id; }))) {
    return RoleModel().ChangeHeadFrame(frame_id);
  }
  const auto row = DB::HeadFrameBaseList.Find([&](const auto& r) { return r->id == frame_id; });
  if (row) BaseMM::notice->ShowTip(row->tip);
}

RoleChangeHeadPinLogic::RoleChangeHeadPinLogic() {
  RefreshOn(RoleModel().RecvHeadPin);
  RefreshOn(RoleModel().EventCharacterUpdate);
}

void RoleChangeHeadPinLogic::OnInit() { _itemlist = FindChild<List>("content"); }

void RoleChangeHeadPinLogic::updateview() {
  const auto& owned = RoleModel().HeadPinList;
  Array<Ref<entity::HeadDrawingPin>> rows;
  // Drops ids that the table does not have and rows already in the list, so the pass over the
  // whole table below cannot repeat the pins that lead.
  const auto add = [&](int32_t pin_id) {
    const auto row = DB::HeadDrawingPinList.Find([&](const auto& r) { return r->id == pin_id; });
    if (row && !rows.Contains(row)) rows.push_back(row);
  };
  if (owned) {
    for (const auto& pin : *owned) {
      if (LeadsList(pin->over_time)) add(pin->head_drawing_pin_id);
    }
  }
  for (const auto& row : DB::HeadDrawingPinList) add(row->id);
  const int32_t worn = RoleChangeHeadPanel::CurrentPin();
  // All pin items show the frame of the role, so it is worked out once here, with its end time,
  // and not per item.
  const std::string frame =
      AtlasNameUtils::GetRoleHeadFrame(Role().gender, Role().head_frame_id, Role().head_frame_id_time);
  _itemlist->UpdateItems(rows, {this, [owned, worn, frame](Weak<SceneObject> go, Ref<entity::HeadDrawingPin> row) {
    go->name = Format("pinitem{0}", row->id);
    mygui_ext::SetData(go, row);
    DrawOwnHead(go);
    mygui_ext::SetSprite(go, "border", frame);
    mygui_ext::SetActive(go, "icon_pin", true);
    mygui_ext::SetSprite(go, "icon_pin", AtlasNameUtils::GetRoleHeadPin(row->id, 0));
    mygui_ext::SetToggle(go, row->id == worn);
    const bool has =
        row->id < 1 || (owned && owned->Any([&](const auto& p) { return p->head_drawing_pin_id == row->id; }));
    rect_ext::SetGrayAll(go, !has, true, false);
  }});
}

void RoleChangeHeadPinLogic::OnPreChange(const std::string& id) {
  const auto row = mygui_ext::ChangingItemData<entity::HeadDrawingPin>(_cur_event_data);
  if (!row) return;
  _cur_event_data->canceled = true;
  Choose(row);
}

void RoleChangeHeadPinLogic::OnClick(const std::string& id) {
  const Weak<SceneObject> item = TappedMarkedItem(_cur_sender);
  if (const auto row = item ? mygui_ext::FindData<entity::HeadDrawingPin>(item) : nullptr) Choose(row);
}

void RoleChangeHeadPinLogic::Choose(const Ref<entity::HeadDrawingPin>& row) {
  const auto& owned = RoleModel().HeadPinList;
  // A record of the pin is needed for each request, also when the worn pin is tapped again.
  // Without one, only the tip is shown.
  if (owned && owned->Any([&](const auto& p) { return p->head_drawing_pin_id == row->id; })) {
    return RoleModel().SendC2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID(row->id);
  }
  BaseMM::notice->ShowTip(row->tip);
}

RoleChangeHeadPanel::RoleChangeHeadPanel() : MyPanel2(Dialog("head_change_panel", {.closes_on = {CompId::OUTSIDE}})) {
  m_head = AddChild<RoleChangeHeadLogic>("content/menu_head");
  m_headframe = AddChild<RoleChangeHeadFrameLogic>("content/menu_headframe");
  m_headpin = AddChild<RoleChangeHeadPinLogic>("content/menu_pin");
}

void RoleChangeHeadPanel::OnInitComp(const std::string& id) {
  // The calls below address the menu, so other components are passed over.
  if (id != "menulist") return;
  SetFuncOpen("menulist/menu_pin", OpenFuncDefs::ID_HEADDRAWINGPIN);
  // selectID is static and outlives the window: its value at this moment decides the tab that
  // opens, the head's by default.
  _tabs->SelectItemById(selectID);
}

}  // namespace dravik
