/*
 * Shows two kinds of tip: a help dialog built anew with fixed texts, and one shared bubble that is
 * refilled for each tip. The short forms of the bubble end in the full ShowTip, which passes its
 * arguments through ShowOne to OpenWith; that stores them and draws nothing. updateview draws
 * them, on a refresh or when a caller asks, and finishes with Place. Taps go to the button's
 * callback, to a reward's own tip or, for the rest, to OnClick.
 */
#include "ui/common/tip/common_tips.h"

#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/menu/common_menus.h"
#include "ui/common/ui_utils.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using Bubble = CommonTipPanel2::Bubble;

CommonTipPanel::CommonTipPanel(std::string title, std::string tip, std::string content, TextAnchor ali)
    : MyPanel2(Dialog("common_tip", {.effect = ShowEffect::TipsPanel, .closes_on = {CompId::OUTSIDE}})),
      text(std::move(content)),
      title(std::move(title)),
      tip(std::move(tip)),
      _alignment(ali) {}

Ref<CommonTipPanel> CommonTipPanel::ShowTip(std::string title, std::string tip, std::string content, TextAnchor ali) {
  return ShowNew<CommonTipPanel>(std::move(title), std::move(tip), std::move(content), ali);
}

void CommonTipPanel::OnRefresh() {
  SetText("content", text);
  _content->set_alignment(_alignment);
  SetTextAndActive("tip", tip);
  SetText("title/Text", title.empty() ? Lang::GetString("common_help") : title);
}

CommonTipPanel2::CommonTipPanel2()
    : MyPanel2({.tree = "common_tip2a",
                .closes_on = {CompId::OUTSIDE},
                .closes_on_press_below = true,
                .uncheck_show_hide_time = true}) {
  ClickOn("item", &CommonTipPanel2::ShowRewardTip);
  ClickOn("btn1", {this, [this] {
    // Closed first, since the callback may show the next tip.
    PlayHide();
    Btn1Callback();
  }});
}

Bubble CommonTipPanel2::ShowTip(std::string panelname, std::string title, std::string content, std::string btn1text,
                                Items equiplist, Action<> btn1callback, Weak<SceneObject> align_go,
                                std::string align_order, TextAnchor textalign) {
  return ShowOne<CommonTipPanel2>(std::move(panelname), std::move(title), std::move(content), std::move(btn1text),
                                  std::move(equiplist), std::move(btn1callback), std::move(align_go),
                                  std::move(align_order), textalign);
}

void CommonTipPanel2::OpenWith(std::string panelname, std::string title, std::string content, std::string btn1text,
                               Items equiplist, Action<> btn1callback, Weak<SceneObject> align_go,
                               std::string align_order, TextAnchor textalign) {
  // The one bubble takes the tree of each tip, which it can change only while hidden.
  if (IsShow()) Hide();
  set_res_name(std::move(panelname));
  this->title = std::move(title);
  text = std::move(content);
  this->btn1text = std::move(btn1text);
  this->equiplist = std::move(equiplist);
  Btn1Callback = std::move(btn1callback);
  this->align_go = std::move(align_go);
  // The short forms without an order pass an empty one: after a tip with "ab", ShowTip(content,
  // go) is placed by "ab" too. align_rc is not set here at all, so it also carries over from tip
  // to tip.
  if (!align_order.empty()) this->align_order = std::move(align_order);
  intro_align = textalign;
}

Bubble CommonTipPanel2::ShowTip(std::string content, Weak<SceneObject> align_go) {
  // The first empty string is the title, which hides its node, and the last is the order, which
  // keeps the one in use.
  return ShowTip("", content, "", align_go);
}

Bubble CommonTipPanel2::ShowTip(std::string title, std::string content, Weak<SceneObject> align_go) {
  return ShowTip(title, content, "", align_go);
}

Bubble CommonTipPanel2::ShowTip(std::string title, std::string content, std::string align_order,
                                Weak<SceneObject> align_go) {
  return ShowTip("common_tip2a", title, content, "", nullptr, nullptr, align_go, align_order);
}

Bubble CommonTipPanel2::ShowTipLeft(std::string content, Weak<SceneObject> align_go) {
  return ShowTip("common_tip2a", "", content, "", nullptr, nullptr, align_go, "", TextAnchor::UpperLeft);
}

Bubble CommonTipPanel2::ShowTip1(std::string title, std::string content, Weak<SceneObject> align_go) {
  return ShowTip("common_tip2", title, content, "", nullptr, nullptr, align_go, "", TextAnchor::UpperLeft);
}

Bubble CommonTipPanel2::ShowPrestigeTip(std::string title, std::string content, Weak<SceneObject> align_go) {
  return ShowTip("common_tip2b", title, content, "", nullptr, nullptr, align_go, "", TextAnchor::UpperLeft);
}

Bubble CommonTipPanel2::ShowZhenrongEquipTip(std::string content, Weak<SceneObject> align_go) {
  // Takes the tree and the alignment of the prestige tip, so a change to that one shows here as
  // well.
  return ShowPrestigeTip("", content, align_go);
}

void CommonTipPanel2::HideTip() { HideOne<CommonTipPanel2>(); }

void CommonTipPanel2::OnShow() {
  // This needs a shown panel, since MovePanel does nothing without the panel's info; so it is done
  // at each showing and not in the constructor.
  UIUtils::SetPanelOnUIOverLayer(this);
  // A tree shown for the first time lays its text out only at the frame's end, and the tip grows from its bottom-left
  // corner, over its anchor: so it is placed again once its size is known.
  DelayCall(0, "place", {this, &CommonTipPanel2::Place});
}

void CommonTipPanel2::updateview() {
  // A caller may set the text and call this while the bubble has no tree. The stored values then
  // wait for the next showing, which draws them through OnRefresh.
  if (!sceneObject()) return;
  // Used without a test, so a tree named by panelname must have a Text called "content".
  FindChild<Text>("content")->set_alignment(intro_align);
  SetTextAndActive("content", text);
  SetTextAndActive("title", title);
  // The button and the list are optional, unlike the content, so that one method can draw each of
  // the bubble's trees.
  if (const auto button = FindChild("btn1", false, false)) mygui_ext::SetTextAndActive(button, btn1text);
  if (const auto list = FindChild<List>("itemlist", false, false)) {
    // Without items UpdateItems is not called, so rows drawn earlier in this tree would stay in
    // view if the list were not hidden.
    mygui_ext::SetActive(list, !equiplist.empty());
    if (!equiplist.empty()) list->UpdateItems(equiplist, UpdateReward);
  }
  // Comes last, because the text, the button and the list decide the size that the placement has
  // to fit.
  Place();
}

void CommonTipPanel2::Place() { CommonMenuPanel::SetMenuPos(this, align_go, align_rc, align_order); }

void CommonTipPanel2::UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data) {
  // The reward's box is the first child of the row, not the row itself.
  TollgateUtils::UpdateEquipItemV2(item->Child(0), data);
}

void CommonTipPanel2::ShowRewardTip() {
  // A tapped node that carries no item shows nothing. This method does not close the bubble, as
  // OnClick does for other taps.
  if (const auto item = SenderData<entity::EquipItem>()) PluginMM::package->ShowTip(item->equip_id);
}

// Any other tap closes the tip.
void CommonTipPanel2::OnClick(const std::string& /*id*/) { PlayHide(); }

}  // namespace dravik
