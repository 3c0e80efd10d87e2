-- A title gained: the old title and the new with what it adds, then each rune that it grants. Its clips bring each part
-- into view and fade it out; the code only plays them.
local function shown(name, part, seconds)
  return clip(name, { tracks = {
    { path = part, property = "active", keys = { { 0, 1 } } },
    { path = part, component = "CanvasGroup", property = "alpha", keys = { { 0, 0 }, { seconds, 1 } } },
  } })
end
local function fade(name, seconds)
  return clip(name, { tracks = { { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 1 }, { seconds, 0 } } } } })
end
local function pulse(name, from)
  return clip(name, { tracks = { { path = "", property = "scale", ease = "smooth",
    keys = { { 0, { from, from, 1 } }, { 0.3, { 1.1, 1.1, 1 } }, { 0.5, { 1, 1, 1 } } } } } })
end

return screen { with = { component "CanvasGroup",
    plays(shown("title_up_normal", "normal", 0.3), shown("title_up_runeget", "rune_get", 0.3), fade("title_up_hide", 0.8)) },
  image("Image", "glow", { at = "center", pos = { 0, 200 }, size = { 900, 600 }, color = "#f2d27a80",
    with = { plays(pulse("title_up_image_normal", 0.4), pulse("title_up_image_get", 0.8)) } }),
  column("normal", { at = "center", pos = { 0, 200 }, gap = 30, active = false,
    with = { component "CanvasGroup", plays(fade("title_up_hide", 0.8)) },
    text("heading", "$title_up_heading", { font = "title", color = "gold", outline = true }),
    row { gap = 40,
      picture("icon_before", "title_peer_1", { size = 200 }),
      picture("icon_after", "title_peer_1", { size = 240 }),
    },
    row("nameinfo", { gap = 24,
      text("now", "", { font = "heading" }),
      image("jiantou", "common/icon-584", { size = 60 }),
      text("next", "", { font = "heading", color = "gold" }),
    }),
  }),
  column("rune_get", { at = "center", pos = { 0, 200 }, gap = 24, active = false,
    with = { component "CanvasGroup", plays(fade("title_up_hide", 0.8)) },
    text("heading", "$title_up_rune", { font = "title", color = "gold", outline = true }),
    picture("runeicon", "icon_fuwen_1012", { size = 220 }),
    text("runename", "", { font = "heading", color = "gold" }),
    text("desc", "", { w = 800, font = "small", wrap = true }),
  }),
  text("Text", "", { at = "center", pos = { 0, -260 }, w = 900, font = "heading", outline = true, wrap = true }),
}
