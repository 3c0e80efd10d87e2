-- By the `pic_id` of a buffer, a retinue or a piece of loot.
local art = require "art"

local function icon(emoji, color)
  return art.svg(64, 64, ('<rect x="3" y="3" width="58" height="58" rx="14" fill="%s" stroke="#140f24" stroke-width="6"/>'):format(color)
    .. art.glyph(emoji, 32, 32, 48))
end

return {
  icon_buff_24010501 = icon("💪", "#2f9a3c"),
  icon_buff_24010502 = icon("🔥", "#7a1c2c"),
  icon_buff_24010503 = icon("💫", "#7a1c2c"),
  icon_shicong1 = icon("🦉", "#28508c"),
  ["20001"] = icon("💎", "#28508c"),
}
