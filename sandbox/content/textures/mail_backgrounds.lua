-- The mail window's backgrounds: a letter ("bg_mail"), the questionnaire's ("bg_mail_question") and the notice's
-- ("bg_mail_notice").
local art = require "art"

local function paper(light, dark)
  return art.svg(480, 700, ('<linearGradient id="p" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect x="4" y="4" width="472" height="692" rx="36" fill="url(#p)" stroke="#140f24" stroke-width="8"/>'):format(light, dark))
end

return {
  bg_mail = paper("#3b3358", "#1e1a30"),
  bg_mail_question = paper("#2f5a3c", "#15301e"),
  bg_mail_notice = paper("#5e4424", "#30200e"),
}
