-- Beside a new hero's card: its title and name, its quality, and its stars lit one by one.
local star_show = plays(clip("star_show", { tracks = {
  { path = "", property = "scale", ease = "smooth", keys = { { 0, { 2.2, 2.2, 1 } }, { 0.18, { 0.9, 0.9, 1 } }, { 0.26, { 1, 1, 1 } } } },
} }))

local stars = {}
for i = 1, 10 do stars[i] = image("star" .. i, "tollgate/chapter_star", { size = 64, with = { star_show } }) end

return screen {
  node("detail_info", { at = "bottom", pos = { 0, 250 }, size = { 960, 330 }, with = { component("CanvasGroup") },
    image("bg", "plate", { fill = true, color = "#140f2ee6" }),
    column { fill = 24, gap = 14,
      row("special_info", { text("def", "", { font = "body", color = "gold", outline = true }) }),
      row { gap = 18,
        row("namebox", { image("quality", "common/icon_quaility2_3", { size = { 110, 74 } }) }),
        row("role_name", { text("def", "", { font = "title", outline = true }) }),
      },
      row("starbox", { gap = 6, active = false, table.unpack(stars) }),
    },
  }),
}
