-- The guilds' flags, "img_gang_flag" and the badge id of GangBadge.csv, as the boards and the guild's cards show them.
local art = require "art"

local FLAGS = { { "#a83a2a", "🔥" }, { "#3a5aa8", "🦉" }, { "#3a8a4a", "🌿" }, { "#8a6a2a", "⚓" }, { "#6a3a8a", "🌙" },
  { "#2a7a8a", "🐺" }, { "#8a2a5a", "🌹" }, { "#5a5a5a", "🗡️" }, { "#a8882a", "👑" }, { "#2a4a3a", "🐉" },
  { "#7a3a2a", "🦅" }, { "#3a3a7a", "⭐" } }
local pictures = {}
for id, look in ipairs(FLAGS) do
  local fill, emoji = table.unpack(look)
  pictures["img_gang_flag" .. id] = art.svg(100, 120, ('<path d="M10 6 H90 V84 L50 114 L10 84 Z" fill="%s" stroke="#1a1410" stroke-width="6"/>'):format(fill)
    .. art.glyph(emoji, 50, 52, 52))
end
return pictures
