-- The overlays over the town's buildings: the bubbles' backgrounds and icons, the bars' icons, and the function
-- buttons of each kind of building.
local art = require "art"

local function bubble(fill, ring)
  return art.svg(104, 104, ('<circle cx="52" cy="50" r="44" fill="%s" stroke="%s" stroke-width="6"/>'):format(fill, ring)
    .. '<path d="M40 90 L52 102 L64 90Z" fill="' .. ring .. '"/>')
end

local function badge(fill, emoji)
  return art.svg(96, 96, ('<circle cx="48" cy="48" r="44" fill="%s" stroke="#fff3c4" stroke-width="5"/>'):format(fill)
    .. art.glyph(emoji, 48, 50, 52))
end

return {
  bg_gain1 = bubble("#fff6e0", "#f2b84a"),
  bg_gain2 = bubble("#ffe0d8", "#e0503a"),
  ["icon-building_tips"] = art.emoji("🏗️", 60),
  ["icon-daxue"] = art.emoji("🎓", 60),
  icon_bd = art.emoji("🔨", 44),
  icon_daxue = art.emoji("📜", 44),
  icon_medicine = art.emoji("⚗️", 44),
  btn_building = badge("#3a8fd8", "🛒"),
  btn_building3 = badge("#6a7a8a", "🚪"),
  btn_building4 = badge("#8a5ac8", "🎓"),
  btn_building7 = badge("#8a6a3a", "⛏️"),
  btn_building9 = badge("#3a9a78", "⚗️"),
  btn_building10 = badge("#c8a03a", "⚡"),
  btn_building11 = badge("#c85a5a", "🏋️"),
  btn_building14 = badge("#d8783a", "🏰"),
}
