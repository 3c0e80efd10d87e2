/*
 * Draws one window for two kinds of guild message, choosing titles, hints and the free count by
 * show_type, and sends the typed text with that same type.
 */
#include "features/gang/main/gang_send_msg_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/gang_defs.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/text/input/input_field.h"

namespace dravik {

GangSendMsgPanel::GangSendMsgPanel(int32_t show_type)
    : MyPanel2(Dialog("gang_info_input_tips")), _model(PluginMM::gang->model), show_type(show_type) {
  ClickOn("btn_send", &GangSendMsgPanel::Send);
}

void GangSendMsgPanel::OnRefresh() {
  // The same length limit holds for both kinds.
  _notice->characterLimit = GangDefs::GANG_CMD_MAX_LENGTH;
  const bool command = show_type == GangDefs::GANG_MSG_TYPE_CMD;
  SetText("titlebox/Text", Lang::GetString(command ? "gang_send_msg_title1" : "gang_send_msg_title2"));
  SetText("gang_notice/Placeholder", Lang::GetString(command ? "gang_send_msg_tip1" : "gang_send_msg_tip2"));
  const auto& cache = _model->gang_info;
  // Picks the kind's own counter first and then its default, so a missing guild record and a
  // missing counter both show 0.
  const int32_t free = !cache ? 0 : (command ? cache->gang_cmd_free_left : cache->gang_world_free_left).value_or(0);
  SetActive("tips", false);
  SetText("bottom/Text", Lang::GetString(command ? "gang_send_msg_times1" : "gang_send_msg_times2", free));
}

void GangSendMsgPanel::Send() {
  // Checked at the tap, not at opening, so a job lost while the window is open counts.
  const int32_t job = PluginMM::gang->SelfGangJob();
  if (job != GangDefs::JOB_MASTER && job != GangDefs::JOB_DEPUTY_MASTER) {
    BaseMM::notice->ShowTip(
        Lang::GetString("gang_main_invalid_job2", GangControl::GetGangPosition(GangDefs::JOB_DEPUTY_MASTER)));
    // The window stays open on a refusal, and the typed text is kept.
    return;
  }
  _model->SendC2B_GANG_CMD(GetText("gang_notice/Text"), show_type);
  PlayHide();
}

}  // namespace dravik
