-- The window of a summon pool's chances by quality and its extra tips, for the hero and the equipment pools:
-- part("summon_ratio", { month_hero = { ... } }), where `month_hero` gives the month hero's line, which only a hero
-- pool shows.
local o = options(..., "month_hero")

return dialog { title = "$summon_ratio_title", close = "btn_exit",
  text("color_info", "", { color = "gold", active = false }),
  list("ratio", { scroll = false, gap = 12,
    row("ratio_item", { gap = 24, bg = "well", pad = { 24, 10 }, w = 760,
      image("quality", "common/icon_quaility2_3", { size = { 90, 60 } }), text("info", "", { grow = true, align = "left" }) }) }),
  image("line", "divider", { w = 700, active = false }),
  text("extra_label", "$summon_ratio_extra", { color = "gold", active = false }),
  text("extra_ratio", "", { wrap = true, w = 760, font = 28, active = false }),
  text("mhero_ratio", "", o.month_hero or { active = false }),
}
