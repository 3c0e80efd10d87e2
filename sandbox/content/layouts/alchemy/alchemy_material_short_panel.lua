-- What an order of the alchemy house needs, beside what the player holds, when a material is missing.
return dialog { title = "$alchemy_material_short_title", close = "btn_exit",
  text("tip", "$alchemy_material_short_tip", { w = 760, wrap = true, font = "small" }),
  node("rewards", { size = { 780, 170 },
    list("list", { horizontal = true, fill = true, gap = 20,
      row("item", { gap = 8, size = { 240, 110 },
        node("box", { size = 100, image("frame", "cell", { fill = true }), picture("icon", { fill = 10 }) }),
        text("number", "", { font = "small", rich = true, w = 130, shrink = true, align = "left" }) }),
    }),
  }),
  button("btn_ok", "$btn_ok", { style = "gold", w = 300 }),
}
