-- What an equipment summon gave, each piece new to the bag marked; "btn_get" leads on to the stamp won.
return screen {
  image("shade", "white", { fill = true, color = "#05030fcc" }),
  node("title", { at = "top", pos = { 0, -220 }, size = { 900, 120 },
    image("bg", "ribbon", { fill = true, color = "#2f6fc0" }),
    text("Text", "", { fill = true, font = "title", color = "gold", outline = true }) }),
  column("ten_heros", { at = "center", pos = { 0, 80 }, w = 1040,
    list("herolist", { columns = 5, cell = { 190, 220 }, w = 1000, h = 460, scroll = false, part("summon_equip_card") }),
  }),
  node("one_hero", { at = "center", pos = { 0, 120 }, size = { 300, 340 }, tap = true,
    part("summon_equip_card", { name = "equip_box", at = "center", scale = 1.6 }),
    node("heroitem", { fill = true, tap = true }),
  }),
  row("bottom", { at = "bottom", pos = { 0, 160 }, gap = 60,
    button("btn_share", "$btn_share", { style = "blue", w = 300 }),
    button("btn_get", "$summon_get", { w = 300 }),
  }),
}
