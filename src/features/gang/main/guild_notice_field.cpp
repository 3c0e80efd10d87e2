#include "features/gang/main/guild_notice_field.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/gang_defs.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_model.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "ui/framework/logic/ui_logic.h"
#include "ui/text/input/input_field.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr std::string_view kField = "gang_notice";
/// The tab's field takes fewer characters than the guild's own limit.
constexpr int32_t kNoticeLimit = 64;
/// Seconds of pause in typing before the notice goes.
constexpr int32_t kNoticePause = 2;
// The wait for the pause in typing, which a key moves and which shows no time.
constexpr int32_t kStepMs = 200;

bool Manages() {
  const int32_t job = PluginMM::gang->SelfGangJob();
  return job == GangDefs::JOB_MASTER || job == GangDefs::JOB_DEPUTY_MASTER;
}

}  // namespace

void GuildNoticeField::Draw(UILogic& tab, std::string_view notice) {
  const Weak<InputField> field = tab.FindChild<InputField>(kField);
  field->characterLimit = kNoticeLimit;
  _drawing = true;
  field->set_text(std::string(notice));
  _drawing = false;
}

void GuildNoticeField::Changed(UILogic& tab) {
  if (_drawing) return;
  _pending->send_at = TimeUtils::GetServerTimeSec() + kNoticePause;
  _pending->waiting = true;
  if (!tab.IsTaskRuning("_SendModifyNotice")) {
    tab.StartTask("_SendModifyNotice", _SendModifyNotice(Weak<UILogic>(&tab), _pending));
  }
}

void GuildNoticeField::Flush(UILogic& tab) {
  // A notice typed just before the tab goes would otherwise be lost with the tab's tasks.
  if (!std::exchange(_pending->waiting, false)) return;
  tab.StopTask("_SendModifyNotice");
  if (Manages()) Send(tab);
}

Routine GuildNoticeField::_SendModifyNotice(Weak<UILogic> tab, Ref<Pending> pending) {
  // Until the pause in typing, which a key moves.
  while (TimeUtils::GetServerTimeSec() <= pending->send_at) co_yield kStepMs;
  pending->waiting = false;
  if (Manages()) {
    if (tab) Send(*tab.Lock());
  } else {
    BaseMM::notice->ShowTip(Lang::GetString("gang_main_change_notice_fail"));
  }
  co_yield 0;
}

void GuildNoticeField::Send(UILogic& tab) {
  PluginMM::gang->model->SendC2B_GANG_MODIFY_DATA(GangDefs::GANG_ATTR_CHANGE_TYPE_NOTICE,
                                                  tab.GetText(Format("{0}/Text", kField)));
}

}  // namespace dravik
