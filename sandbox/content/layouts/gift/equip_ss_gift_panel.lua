-- The equipment offers: four pieces in large boxes, the pack's items, the price and the offer's time left. The window
-- shows its backdrop on its own root.
local function piece(name)
  return node(name, { size = 200, tap = true,
    image("bg", "cell", { fill = true }),
    picture("icon", { fill = 20 }),
    image("pic_pz", "icon_quaility2_1", { at = "top_left", size = { 66, 44 }, pos = { -4, 6 } }),
  })
end

return screen { with = { component "RawImage" },
  dialog { title = "$equip_offer_title", close = "btn_exit", at = "center",
    text("Text", "", { w = 760, font = 28, wrap = true }),
    row("pieces", { gap = 16, piece("equip_box1"), piece("equip_box2"), piece("equip_box3"), piece("equip_box4") }),
    node("item_info", { size = { 780, 190 },
      node("scroll_rect_item", { fill = true, list("item_group", { horizontal = true, w = 760, h = 180, gap = 10, part("reward_cell", { name = "reward" }) }) }) }),
    node("awardbox", { size = { 760, 56 }, text("Text", "", { fill = true, color = "gold", outline = true }) }),
    node("times", { size = { 600, 50 }, active = false, text("Text", "", { fill = true, color = "gold", outline = true }) }),
    button("btn_recharge", "", { style = "green", w = 440 }),
    button("btn_reward", "$equip_offer_done", { style = "gold", w = 440, active = false }),
  },
}
