-- The guild's prestige in its three parts; a tap beside it closes it.
local function part_row(name, icon)
  return node(name, { w = "wide", h = 80,
    image("icon", icon, { at = "left", size = 60 }),
    node("info", { fill = { 80, 0, 0, 0 }, text("title", "", { fill = true, align = "left" }) }),
  })
end

return dialog { title = "$gang_prestige_title", close = false, w = 700, atlases = { "common" },
  column("content", { w = "wide", gap = 12,
    part_row("info1", "check"),
    part_row("info2", "check"),
    part_row("info3", "check"),
  }),
  text("tip", "$gang_prestige_tip", { w = 580, font = "small", color = "dim", wrap = true }),
}
