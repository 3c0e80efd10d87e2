-- The chat window's buttons: the voice and keyboard switch and the system sender's head.
local art = require "art"

return {
  btn_chat_voice = art.emoji("🎙️", 80),
  btn_keyboard = art.emoji("⌨️", 80),
  icon_gm = art.svg(120, 120, '<circle cx="60" cy="60" r="56" fill="#d88a2a" stroke="#140f24" stroke-width="4"/>'
    .. art.glyph("📢", 60, 62, 72)),
}
