-- What a hero summon gave: a new hero as its card, one already held as the item and seeds it became; "btn_get" leads on.
-- The buttons rise from below into their place.
local BUTTONS_Y = 160
local show = plays(clip("btn_show", { tracks = {
  { path = "", property = "anchored_position.y", ease = "smooth", keys = { { 0, BUTTONS_Y - 200 }, { 0.3, BUTTONS_Y } } },
} }))

return screen {
  image("shade", "white", { fill = true, color = "#05030fcc" }),
  node("title", { at = "top", pos = { 0, -220 }, size = { 900, 120 },
    image("bg", "ribbon", { fill = true, color = "#5b3fc0" }),
    text("Text", "", { fill = true, font = "title", color = "gold", outline = true }) }),
  column("ten_heros", { at = "center", pos = { 0, 80 }, gap = 30, w = 1040,
    list("herolist", { columns = 5, cell = { 190, 240 }, w = 1000, h = 500, scroll = false, part("summon_result_card") }),
    text("title", "$summon_month_heroes", { font = "heading", color = "gold" }),
    list("herolist2", { horizontal = true, gap = 10, w = 1000, h = 240, scroll = false, part("summon_result_card", { name = "heroitem2" }) }),
  }),
  node("one_hero", { at = "center", pos = { 0, 120 }, size = { 300, 380 }, tap = true,
    part("summon_result_card", { at = "center", scale = 1.5 }) }),
  row("tips", { at = "center", pos = { 0, -380 }, bg = "well", pad = { 24, 12 }, active = false,
    text("Text", "", { color = "green" }) }),
  row("bottom", { at = "bottom", pos = { 0, BUTTONS_Y }, gap = 60, with = { show },
    button("btn_share", "$btn_share", { style = "blue", w = 300, active = false }),
    button("btn_get", "$summon_get", { w = 300, active = false }),
  }),
}
