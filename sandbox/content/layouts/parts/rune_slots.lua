-- The fifteen main runes in their five element lines, the slots "runelist/runeitem1..15" in table order: each slot's
-- "gray" lies under its "icon", which shows once the rune is owned. `pulse = true` gives "gray" a default clip.
local o, placement = options_with_placement(..., "pulse slot")
local slot = o.slot or 120

local function pulse()
  return component("ClipPlayer", { play_automatically = false, default_clip = clip("gray_pulse", { tracks = {
    { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.4, 1.25 }, { 0.8, 1 } } },
    { path = "", property = "scale.y", keys = { { 0, 1 }, { 0.4, 1.25 }, { 0.8, 1 } } } } }) })
end

-- The chapters' runes keep the icons that their rows name.
local CHAPTER = { 1071, 1072, 1073 }
local function icon(line, place)
  if line == place and CHAPTER[line] then return "icon_fuwen" .. CHAPTER[line] end
  return "icon_fuwen_" .. (1000 + line * 10 + place)
end

local lines = {}
for line = 1, 5 do
  local places = { image("element", "icon_element" .. line, { size = slot // 2 }) }
  for place = 1, 3 do
    local n = (line - 1) * 3 + place
    places[#places + 1] = node("runeitem" .. n, { size = slot, tap = true,
      image("gray", "round", { fill = true, color = "#4a4658", with = o.pulse and { pulse() } or nil }),
      picture("icon", icon(line, place), { fill = 8, active = false }),
    })
  end
  lines[#lines + 1] = row { gap = 24, table.unpack(places) }
end
return column("runelist", placement, { gap = 14, table.unpack(lines) })
