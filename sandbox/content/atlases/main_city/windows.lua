-- The building teams' marks.
local art = require "art"

local function badge(fill, emoji)
  return art.svg(96, 96, ('<circle cx="48" cy="48" r="44" fill="%s" stroke="#fff3c4" stroke-width="5"/>'):format(fill)
    .. art.glyph(emoji, 48, 50, 52))
end

return {
  icon_lock = art.emoji("🔒", 64),
  icon_team = badge("#3a9a48", "🔨"),
  icon_team_ring = art.svg(120, 120, '<circle cx="60" cy="60" r="52" fill="none" stroke="#ffd76e" stroke-width="8" stroke-dasharray="30 14"/>'),
}
