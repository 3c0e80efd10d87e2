/*
 * Hosts the line-up editor in a window and keeps it in step with updates from the models. Line-up
 * updates reload the editor's data; bag, character and equipment updates only redraw it, and a
 * hero update first swaps in the new hero object. These redraws share one delay and one key. The
 * exit button goes through Exit, which sends a changed line-up only after a yes.
 */
#include "features/lineup/zhenrong_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_control.h"
#include "features/role/character_control.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"

namespace dravik {

namespace {
constexpr int kLineupDelayMs = 200;
}  // namespace

ZhenrongPanel::ZhenrongPanel() : MyPanel2(Dialog("zhenrong")), ZhenrongView(AddChild<ZhenrongLogic>("content")) {
  ClickOn(CompId::BTN_EXIT, &ZhenrongPanel::Exit);
  const Ref<ZhenrongModel>& model = PluginMM::zhenrong->model;
  RefreshOn(model->OnZhenrongUpdate, &ZhenrongPanel::updateteam);
  RefreshOn(model->OnWanfaZhenrongUpdate, &ZhenrongPanel::updateteam);
  RefreshOn(PluginMM::package->model->OnRecvPackageUpdate, &ZhenrongPanel::PackageUpdate);
  RefreshOn(PluginMM::character->model->EventCharacterUpdate, &ZhenrongPanel::PackageUpdate);
  RefreshOn(PluginMM::equip->model->OnEquipUpdate, &ZhenrongPanel::PackageUpdate);
  RefreshOn(PluginMM::hero->model->OnHeroUpdate, &ZhenrongPanel::updateHero);
  ZhenrongView->unique_key = "";
  // The editor's own close request goes straight to PlayHide, without the question that Exit asks.
  ZhenrongView->OnClosePanel = {this, [this] { PlayHide(); }};
}

void ZhenrongPanel::OnInit() { ZhenrongView->SetZhenrongData(std::nullopt); }

void ZhenrongPanel::updateteam() {
  // Cleared with the reload, so that Exit does not ask about edits that are gone.
  ZhenrongView->set_ChangeFlag(false);
  ZhenrongView->SetZhenrongData(std::nullopt);
  DelayCall(kLineupDelayMs, "updateview", {this, [this] { ZhenrongView->updateview(); }});
}

void ZhenrongPanel::PackageUpdate() {
  DelayCall(kLineupDelayMs, "updateview", {this, [this] { ZhenrongView->updateview(); }});
}

void ZhenrongPanel::updateHero(int32_t /*type*/, Ref<HeroInfo> /*oldinfo*/, Ref<HeroInfo> nowinfo) {
  // Positions hold references to hero objects, so a replaced hero is swapped in by its id; without
  // a new object only the redraw follows.
  if (nowinfo) {
    for (const auto& lineup : ZhenrongView->ZhenRongList()) {
      for (const auto& position : lineup->heroList) {
        if (position->ch_hero && position->ch_hero->ch_heroid() == nowinfo->ch_heroid()) position->ch_hero = nowinfo;
      }
    }
  }
  DelayCall(kLineupDelayMs, "updateview", {this, [this] { ZhenrongView->updateview(); }});
}

void ZhenrongPanel::OnUpdate() { _exit->SetActive(!ZhenrongView->changeHeroShow()); }

void ZhenrongPanel::Exit() {
  const Ref<ZhenRongDetail> current = ZhenrongView->CurZhenRong;
  // An unchanged line-up, or one that IsValid refuses, closes at once with nothing sent.
  if (!ZhenrongView->ChangeFlag() || !ZhenrongModel::IsValid(current)) return PlayHide();
  CommonMessagePanel::ShowYesNo2("", Lang::GetString("zhenrong_tip1"),
                                 {this,
                                  [this, current] {
    // Checked again, as the shared line-up may have changed while the question stood; a refusal
    // keeps the window open.
    if (!ZhenrongModel::IsValid(current)) return BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip14"));
    PluginMM::zhenrong->model->SendChange(current);
    PlayHide();
  }},
                                 {this, [this] { PlayHide(); }});
}

void ZhenrongPanel::OnHide() {
  if (OncloseCallback) OncloseCallback();
}

}  // namespace dravik
