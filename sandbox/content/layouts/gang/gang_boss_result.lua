-- The end of a guild boss battle. The old boss: the title, the countdown, the total score, the boss after it with its
-- stars, the rewards and the challenge again. The new boss's the same with this battle's damage and the grade that
-- rose, whose damage row shows only for it; both leave by "btn_return".
local stars = { image("star10x", "hero_star_icon/img_star1", { size = 52, color = "#ff9f43", active = false, text("x", "x10", { at = "bottom_right", size = { 50, 26 }, font = "small", outline = true }) }) }
for index = 1, 10 do stars[#stars + 1] = image("icon" .. index, "hero_star_icon/img_star1", { size = 44, active = false }) end

return dialog { close = false, w = 1000, atlases = { "gang", "hero_star_icon", "common" },
  node("bg", { size = { 940, 90 }, text("title", "", { fill = true, font = "title", color = "gold", outline = true }) }),
  column("info", { gap = 16,
    column("item1", { gap = 8, w = 940,
      text("times", "", { w = 940, color = "dim" }),
      text("point_info1", "", { w = 940, color = "gold" }),
      row("point_info", { gap = 10, active = false, text("label", "$gangboss_finish_harm", { font = "small", color = "dim" }), text("Text", "", { w = 300, align = "left", color = "gold" }) }),
      text("pingjia_info", "", { w = 940, rich = true, active = false }),
    }),
    column("boss_info", { gap = 10, w = 940,
      row("star_group", { gap = 2, h = 56, stars }),
      node("progress_bar", { size = { 760, 50 },
        image("track", "bar_track", { fill = true }),
        image("slider", "gang/img_progress_arrtri1", { fill = 5, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
        image("icon_element", "common/icon_element1", { at = "left", pos = { -24, 0 }, size = 64 }),
        text("percent", "", { fill = true, font = "small", outline = true }),
      }),
    }),
    node("item3", { size = { 940, 190 }, node("bg", { fill = true, image("well", "well", { fill = true }),
      list("item_group", { horizontal = true, scroll = false, gap = 10, fill = 20, part("item_box", { name = "itembox" }) }) }) }),
  }),
  node("item4", { size = { 940, 120 }, row("btn_group", { fill = true, gap = 40,
    button("btn_return", "$gangboss_finish_return", { style = "blue", w = 320 }),
    button("btn_play", "", { w = 360 }),
  }) }),
}
