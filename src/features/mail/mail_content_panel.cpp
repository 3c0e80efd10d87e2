/*
 * Shows one mail or notice in a reusable window and hands the player's answer back to whoever
 * opened it. ShowContent passes its arguments through ShowOne to OpenWith, which stores them;
 * OnRefresh then draws the window from those fields alone. Confirm and Delete run the stored
 * callbacks and close the window, while a press on the text may open a web page or a question
 * instead.
 */
#include "features/mail/mail_content_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "data/text/text_parser.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "resource/lang/lang.h"
#include "startup/sdk/sdk_control.h"
#include "ui/common/notice_control.h"
#include "ui/text/text.h"
#include "ui/widgets/events/ui_event.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

constexpr std::string_view kWebLink = "show_web";
// "show_web" has 8 characters and one separator follows it, so the address starts at index 9.
constexpr size_t kWebAddressFrom = 9;

// A null list and an empty one both count as having no items.
bool HasItems(const MailContentPanel::Items& items) { return items && !items->empty(); }

}  // namespace

MailContentPanel::MailContentPanel() : MyPanel2(Dialog("mailcontent_panel")) {
  ClickOn("btn", &MailContentPanel::Confirm);
  ClickOn("btn_del", &MailContentPanel::Delete);
  ClickOn("content", &MailContentPanel::OpenLink);
  // Serves the item rows: OnInitItem attaches the reward that this handler receives.
  ClickOnData<entity::RewardEquipItem>(&ItemUtils::ShowTipOfReward);
}

Ref<MailContentPanel> MailContentPanel::ShowContent(std::string title, std::string content, Items reward_list,
                                                    Action<> call_back, Action<> del_call_back, bool is_fetched,
                                                    uint32_t sort_id) {
  return ShowOne<MailContentPanel>(std::move(title), std::move(content), std::move(reward_list), std::move(call_back),
                                   std::move(del_call_back), is_fetched, sort_id);
}

// Overwrites every stored field, since the window may still hold those of the mail shown before.
void MailContentPanel::OpenWith(std::string title, std::string content, Items reward_list, Action<> call_back,
                                Action<> del_call_back, bool is_fetched, uint32_t sort_id) {
  _title = std::move(title);
  _content = std::move(content);
  _reward_list = std::move(reward_list);
  _call_back = std::move(call_back);
  _del_call_back = std::move(del_call_back);
  _is_fetched = is_fetched;
  _sort_id = sort_id;
}

// Each part is set on every path, shown or hidden, because the window is reused and would
// otherwise keep the look of the previous mail.
void MailContentPanel::OnRefresh() {
  const bool notice_look = _sort_id == 1 || _sort_id == 2;
  SetRawImage("bg", _sort_id == 1 ? "bg_mail_question" : (_sort_id == 2 ? "bg_mail_notice" : "bg_mail"));
  SetText(notice_look ? "title_w" : "title", _title);
  SetActive("title", !notice_look);
  SetActive("img", !notice_look);
  SetActive("title_w", notice_look);
  SetActive("img2", notice_look);
  // Only a reward mail offers deletion; looks 1 and 2 hide the button.
  SetActive("btn_del", !notice_look);
  SetActive("content2", false);
  _text->set_text(_content);
  if (!HasItems(_reward_list)) {
    SetText("btn/Text", Lang::GetString("reward_confirm"));
    SetActive("icon_get", false);
    // Clears the rows that an earlier mail with items left behind.
    _item_list->RemoveAllItems();
    for (const char* part : {"title2", "line", "reward_info"}) SetActive(part, false);
    return;
  }
  for (const char* part : {"reward_info", "title2", "line"}) SetActive(part, true);
  if (_is_fetched) {
    SetText("btn/Text", Lang::GetString("reward_confirm"));
    // A notice of look 2 hides the claimed mark even when its items were fetched.
    SetActive("icon_get", _sort_id != 2);
  } else {
    SetActive("icon_get", false);
    SetText("btn/Text", Lang::GetString("reward_lingqu"));
  }
  _item_list->UpdateItems(_reward_list, {this, &MailContentPanel::OnInitItem});
}

void MailContentPanel::OnInitItem(Weak<SceneObject> item, Ref<entity::RewardEquipItem> reward) {
  mygui_ext::SetData(item, reward);
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = DB::EquipBaseDic[reward->equip_id];
  box->num = reward->num;
  ItemUtils::UpdateItemBoxBase(item, box);
}

void MailContentPanel::Confirm() {
  // The callback is the same for claiming and for plain confirming; the caller decides what it
  // does.
  if (_call_back) _call_back();
  PlayHide();
}

void MailContentPanel::Delete() {
  // A mail with unclaimed items stays: the tip appears, the window remains open and the delete
  // callback does not run.
  if (!_is_fetched && HasItems(_reward_list)) return BaseMM::notice->ShowTip(Lang::GetString("mail_youshangwei"));
  if (_del_call_back) _del_call_back();
  PlayHide();
}

void MailContentPanel::OpenLink() {
  if (!_cur_event_data || !_cur_event_data->pointerEventData) return;
  const Optional<std::string> link = _text->TestHit(*_cur_event_data->pointerEventData);
  if (!link) return;
  if (link->starts_with(kWebLink)) {
    // A link with nothing after the separator opens the page with an empty address; the length
    // check also keeps substr within range.
    PluginMM::sdk->ShowWeb(link->size() > kWebAddressFrom ? link->substr(kWebAddressFrom) : "");
  } else if (link->starts_with("question")) {
    try {
      const auto pairs = TextParser::ParseUrl(*link);
      const std::string* found = pairs.Find("id");
      if (found && !found->empty()) PluginMM::sdk->OpenMorvaneQuestion(*found, "");
    } catch (const std::exception&) {
      // A malformed link opens nothing.
    }
  }
}

}  // namespace dravik
