-- The mailbox's marks: an envelope closed ("icon_mail1") or opened ("icon_mail2"), the notice's and the
-- questionnaire's in the same two states, the gift of a claim waiting, the pinned rows' bands and the wide title band.
local art = require "art"

local function disc(fill, emoji, faded)
  local tone = faded and ' opacity="0.55"' or ""
  return art.svg(100, 100, ('<g%s><circle cx="50" cy="50" r="46" fill="%s" stroke="#140f24" stroke-width="4"/></g>'):format(tone, fill)
    .. art.glyph(emoji, 50, 52, 56))
end

-- A row's band lets its card show through; the title's hides the mailbox's ribbon behind it.
local function band(top, bottom, opacity)
  return art.svg(128, 64, ('<linearGradient id="b" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect x="2" y="2" width="124" height="60" rx="14" fill="url(#b)" fill-opacity="%s" stroke="%s" stroke-width="3"/>'):format(top, bottom, opacity or 0.55, top),
    { border = { 24, 24, 24, 24 } })
end

return {
  icon_mail1 = disc("#3a7bd5", "✉️"),
  icon_mail2 = disc("#5a6478", "📭", true),
  icon_notice = disc("#d88a2a", "📢"),
  icon_notice2 = disc("#6e6458", "📢", true),
  icon_question = disc("#3fae5a", "📝"),
  icon_question2 = disc("#58685a", "📝", true),
  icon_reward = art.emoji("🎁", 80),
  bg_question = band("#3fae5a", "#15502a"),
  bg_notice = band("#e0902a", "#6e3410"),
  bg_title_wide = band("#d9b060", "#6e4a10", 1),
}
