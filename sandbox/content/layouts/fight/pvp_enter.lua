local function motion(name, from, to)
  local function slide(path, sign) return { path = path, property = "anchored_position.x", ease = "smooth", keys = { { 0, sign * from }, { 0.4, sign * to } } } end
  return clip(name, { tracks = { slide("enemy", 1), slide("player", -1),
    { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, from == 0 and 1 or 0 }, { 0.4, to == 0 and 1 or 0 } } } } })
end

-- `up` is 1 for the upper side and -1 for the lower one.
local function side(name, up, color)
  local cards = {}
  for index = 1, 5 do
    cards[index] = node("heroitem" .. index, { size = 188, image("bg", "head_color1", { fill = true }), picture("raw_image", { fill = 10 }) })
  end
  return node(name, { pos = { 0, up * 430 }, size = { 1080, 500 },
    image("band", "glow", { size = { 2000, 800 }, color = color }),
    row(name .. "_img", { pos = { 0, -up * 110 }, gap = 14, cards }),
    node(name .. "_info", { pos = { 0, up * 120 }, size = { 996, 180 },
      image("rolehead", "cell", { at = "left", size = 170, picture("icon", { fill = 10 }) }),
      picture("icon_arena_class", { at = "left", size = 170 }),
      text("player_name", { at = "left", pos = { 200, 20 }, font = 64, outline = true }),
      text("title_name", { at = "left", pos = { 200, -48 }, color = "gold" }),
    }),
  })
end

return screen { with = { component "CanvasGroup", plays(motion("img_move_in", 1400, 0), motion("img_move_out", 0, 1400)) },
  image("back", "page", { fill = true, solid = true }),
  side("enemy", 1, "#cb2e38a0"),
  side("player", -1, "#2f5fd0c0"),
  node "effect",
  text("versus", "$fight_versus", { font = 170, color = "gold", outline = true }),
  text("info", { at = "bottom", pos = { 0, 70 }, font = 32 }),
}
