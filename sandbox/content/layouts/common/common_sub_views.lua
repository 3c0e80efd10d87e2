-- A sample of how a panel hosts the common sub-views.
return screen {
  -- The strip's lowest lane ends above the number effects.
  part("danmu", { name = "strip", at = "top", pos = { 0, -120 } }),
  column("menu", { w = 420, part "menu_list" }),
  node("flights", { fill = true, part "icon_fly" }),
  part("money_bar", { at = "bottom", pos = { 0, 160 } }),
  -- The item picker: up to four of its items chosen.
  node("picker", { at = "bottom", pos = { 0, 420 }, w = 720, h = 360,
    node("scroll", { fill = true, light_list("list", "item_box_select", { columns = 4, cell = { 160, 160 }, fill = true }) }),
  }),
  -- The number effects: a rolling power, a gain that drains into its number, and a pair of experience bars.
  column("numbers", { at = "top", pos = { 0, -560 }, gap = 16, w = 640,
    row("power", { gap = 12, text("Text", "0", { font = "heading" }), image("up", "common/btn_plus", { size = 40 }),
      image("down", "common/btn_minus", { size = 40 }) }),
    text("gain", "0", { rich = true }),
    node("progress_bar", { w = 600, h = 44, image("bg", "bar_track", { fill = true }),
      image("after_slider", "bar_gold", { fill = 6, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
      image("now_slider", "bar_green", { fill = 6, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
      text("percent", "", { fill = true, font = "small", color = "white", outline = true }) }) }),
}
