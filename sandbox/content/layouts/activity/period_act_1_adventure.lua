-- A period activity's adventure map in the first style: the map of points over its clouds, each point with its
-- state (its row's effect shows what it is: the code hides its "icon"), its box's mark, its first clearer's head and
-- its countdown; the boxes taken, the adventure's countdown, and
-- the buttons to the point to play next and to the rules. The map is 2400 x 3600 and opens whole at 0.42.
local MAP_W, MAP_H = 2400, 3600

-- The points, in map units from the map's centre.
local POINTS = {
  { -700, -1350 }, { -950, -500 }, { -300, -900 }, { 450, -150 },
  { -600, 450 }, { 350, 900 }, { -250, 1250 }, { 750, 1450 },
}

local function point(id, at)
  return node("point_" .. id, { size = 170, pos = at, at = "center", tap = true,
    image("icon", "round", { fill = 20, color = "#3a4f6a" }),
    -- Large enough to read on the whole map, which opens at 0.42.
    text("name", tostring(id), { at = "bottom", pos = { 0, -56 }, size = { 160, 90 }, font = "huge", outline = true }),
    image("icon_rewrad", "flag_red_dot", { at = "top_right", size = 48, active = false }),
    node("head", { at = "top", pos = { 0, 120 }, size = { 220, 150 }, active = false,
      part("role_head", { name = "player", size = 96, at = "top" }),
      text("times", "", { at = "bottom", size = { 220, 40 }, font = "small", outline = true, shrink = true }),
    }),
  })
end

local points = {}
for id, at in ipairs(POINTS) do points[#points + 1] = point(id, at) end

return screen {
  image("bg", "white", { fill = true, color = "#15243a" }),
  node("cloud", { fill = true }),
  node("map_scale", { at = "center", size = { MAP_W, MAP_H }, scale = 0.42,
    image("map", "white", { fill = true, color = "#2b5a48", solid = true, with = { component "DragEventHandler" },
      -- Its meadows, river, woods and hills, clear of the points.
      picture("ground", "adventure_map1", { fill = true }),
      node("default_point", { at = "center", pos = { -1000, -1500 }, size = 10 }),
      node("default_point2", { at = "center", pos = { 1000, 1500 }, size = 10 }),
      points,
    }),
    node("times", { at = "center", size = { 240, 50 }, active = false,
      image("bg", "well", { fill = true }),
      text("Text", "", { fill = true, font = "small", color = "gold", shrink = true }),
    }),
  }),
  row("activity_times", { at = "top", pos = { 0, -150 }, bg = "well", pad = { 24, 10 },
    text("Text", "", { w = 700, color = "gold", rich = true, shrink = true }),
  }),
  part("money_bar", { at = "top_left", pos = { 24, -24 } }),
  button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -30, -30 }, size = 90 }),
  row("stage_info", { at = "bottom_left", pos = { 40, 60 }, gap = 16, bg = "well", pad = { 20, 10 },
    text("label", "$adventure_boxes", { font = "small", color = "dim" }),
    node("bar", { size = { 300, 30 },
      image("track", "bar_track", { fill = true }),
      image("progress_bar", "bar_gold", { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
    }),
    text("Text", "0/0", { w = 100, color = "gold" }),
  }),
  button("btn_tips", "?", { style = "blue", at = "bottom_right", pos = { -260, 60 }, size = { 90, 90 } }),
  button("btn_go", "$adventure_go", { at = "bottom_right", pos = { -40, 60 }, w = 200 }),
}
