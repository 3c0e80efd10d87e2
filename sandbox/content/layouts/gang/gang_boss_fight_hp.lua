-- A guild boss's hit points over its battle: the bar in the boss's colour, its colour's icon and the count, under the
-- row of the battle's chart and items, as the other bosses' bars stand.
return screen {
  node("progress_bar", { at = "top", pos = { 0, -260 }, size = { 820, 56 },
    image("track", "bar_track", { fill = true }),
    image("slider", "gang/img_progress_arrtri1", { fill = 5, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
    image("icon_element", "common/icon_element1", { at = "left", pos = { -30, 0 }, size = 80 }),
    text("percent", "", { fill = true, font = "body", outline = true }),
  }),
}
