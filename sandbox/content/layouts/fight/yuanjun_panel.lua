local function fade(path, from, to, length) return { path = path, component = "CanvasGroup", property = "alpha", keys = { { 0, from }, { length, to } } } end
local function slide(from, to) return { path = "hero", property = "anchored_position.x", ease = "smooth", keys = { { 0, from }, { 0.3, to } } } end

return screen { tap = true,
  image("node", "white", { fill = true, color = "shade", with = { component "CanvasGroup", plays(
      clip("yuanjun_title_show", { tracks = { fade("", 0, 1, 0.4) } }),
      clip("yuanjun_hero_show", { tracks = { slide(600, 0), fade("hero", 0, 1, 0.3) } }),
      clip("yuanjun_hero_hide", { tracks = { slide(0, -600), fade("hero", 1, 0, 0.3) } }),
      clip("yuanjun_all_hide", { tracks = { fade("", 1, 0, 0.3) } })) },
    image("banner", "ribbon", { pos = { 0, 520 }, w = 820, text("Text", "$fight_assist_title", { fill = { 110, 8, 110, 36 }, font = "title", outline = true }) }),
    node("hero", { size = { 700, 800 }, with = { component("CanvasGroup", { alpha = 0 }) },
      image("light", "glow", { pos = { 0, 100 }, size = 900, color = "#ffd76e90" }),
      image("card", "cell", { pos = { 0, 100 }, size = 520, picture("img", { fill = 12 }) }),
      image("icon_pz", "icon_quaility2_3", { pos = { -240, 340 } }),
      node("title", { pos = { 0, -230 }, text("Text", { font = "huge", color = "gold", outline = true }) }),
      text("sub_title", { pos = { 0, -310 }, outline = true }),
      text("hint", "$fight_tap_on", { pos = { 0, -440 }, font = 32, color = "dim" }),
    }),
  }),
}
