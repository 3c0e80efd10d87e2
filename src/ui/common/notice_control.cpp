/*
 * Routes passing messages to two long-lived panels, one for tips and one for broadcasts, which
 * have to be set up by `initNoticeView` first. An error number becomes text through the language
 * table and the server message parser, then ends as a tip or, on request, in a message box that
 * skips the tip panel's checks.
 */
#include "ui/common/notice_control.h"

#include "core/module/base_mm.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice/broad_cast_panel.h"
#include "ui/common/notice/notice_panel.h"
#include "ui/common/notice/server_msg_control.h"

namespace dravik {

void NoticeControl::initNoticeView() {
  if (!m_noticeview) m_noticeview = ShowNew<NoticePanel>();
  if (!m_boradpanel) m_boradpanel = ShowNew<BroadCastPanel>();
}

void NoticeControl::ShowComingTip() { BaseMM::notice->ShowTip(Lang::GetString("func_open_tip2")); }

void NoticeControl::ShowTip(std::string msg, bool checkSameTip, bool mustshow, int effect_id) {
  if (!m_noticeview || !m_noticeview->Visible()) return;
  if (checkSameTip && msg == m_lastTip && m_noticeview->HasTipOnScreen()) return;
  // Copied before the move on the next line takes the text away. A tip dropped above does not get
  // here, so it does not count as the last one.
  m_lastTip = msg;
  m_noticeview->AddTip(std::move(msg), mustshow, effect_id);
}

void NoticeControl::ShowError(int32_t error_id, const SharedArray<std::string>& info_params, bool confirm) {
  std::string text = GetServerString(error_id, info_params);
  if (confirm) CommonMessagePanel::ShowOk("", std::move(text), nullptr);
  else ShowTip(std::move(text));
}

std::string NoticeControl::GetServerString(int32_t lang_id, const SharedArray<std::string>& info_params) {
  return ServerMsgModel::ParseServerMessage(Lang::FindError(lang_id), info_params);
}

void NoticeControl::ShowBroadcast(std::string msg, int32_t messagetype) {
  if (m_boradpanel && m_boradpanel->Visible()) m_boradpanel->AddBroadCast(std::move(msg), messagetype);
}

}  // namespace dravik
