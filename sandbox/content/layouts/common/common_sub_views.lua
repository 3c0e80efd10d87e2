-- A sample of how a panel hosts the common sub-views.
return screen {
  part("danmu", { name = "strip", at = "top", pos = { 0, -200 } }),
  column("menu", { w = 420, part "menu_list" }),
  node("flights", { fill = true, part "icon_fly" }),
  part("money_bar", { at = "bottom", pos = { 0, 160 } }),
}
