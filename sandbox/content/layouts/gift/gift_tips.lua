-- A gift offer on a coloured background: a sprite up to colour 100, a picture above it.
return dialog { close = "btn_exit",
  image("bg", "gift/bg_gift1", { fill = true, active = false }),
  picture("bg_activity", "bg_gift101", { fill = true, active = false }),
  part("gift_offer", { npc = true, limit = true }),
}
