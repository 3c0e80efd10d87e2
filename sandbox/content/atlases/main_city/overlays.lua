-- The overlays over the town's buildings: the bubbles' backgrounds and icons, the bars' icons, and the function
-- buttons of each kind of building.
local art = require "art"

local function bubble(fill, ring)
  return art.svg(104, 104, ('<circle cx="52" cy="50" r="44" fill="%s" stroke="%s" stroke-width="6"/>'):format(fill, ring)
    .. '<path d="M40 90 L52 102 L64 90Z" fill="' .. ring .. '"/>')
end

-- A building's function button, as wide as the buttons beside it: the sign of its kind at the left, clear of a short
-- label in the middle.
local function pill(fill, emoji)
  return art.svg(172, 60, ('<rect x="2" y="2" width="168" height="56" rx="28" fill="%s" stroke="#fff3c4" stroke-width="4"/>'):format(fill)
    .. art.glyph(emoji, 26, 30, 32))
end

return {
  bg_gain1 = bubble("#fff6e0", "#f2b84a"),
  bg_gain2 = bubble("#ffe0d8", "#e0503a"),
  ["icon-building_tips"] = art.emoji("🏗️", 60),
  ["icon-daxue"] = art.emoji("🎓", 60),
  icon_bd = art.emoji("🔨", 44),
  icon_daxue = art.emoji("📜", 44),
  icon_medicine = art.emoji("⚗️", 44),
  btn_building = pill("#3a8fd8", "🛒"),
  btn_building3 = pill("#6a7a8a", "🚪"),
  btn_building4 = pill("#8a5ac8", "🎓"),
  btn_building7 = pill("#8a6a3a", "⛏️"),
  btn_building9 = pill("#3a9a78", "⚗️"),
  btn_building10 = pill("#c8a03a", "⚡"),
  btn_building11 = pill("#c85a5a", "🏋️"),
  btn_building14 = pill("#d8783a", "🏰"),
  -- The boosts of silver and iron.
  btn_building12 = pill("#3a8fd8", "🥈"),
  btn_building13 = pill("#8a6a3a", "⛏️"),
}
