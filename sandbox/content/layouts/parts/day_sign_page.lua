-- The activity window's "sign" page, the month's calendar: part("day_sign_page") as the node "sign" of its "content".
-- The five days of a row and the three buttons fit the page's 920 units. Each day "signitem<day>" shows its reward, its number, "sign" once signed and "icon_buqian" while it can be made up.
local _, placement = options_with_placement(..., "")

return node("sign", placement, { fill = true,
  column { at = "top", gap = 12,
    row { gap = 24,
      node("sign_times", { size = { 380, 44 }, text("text", "", { fill = true, font = "small", color = "gold" }) }),
      text("times", "", { size = { 380, 44 }, font = "small", color = "dim" }),
    },
    list("itemlist", { view = "scroll", columns = 5, cell = { 150, 216 }, w = 860, h = 820,
      node("signitem", { size = { 150, 216 }, tap = true,
        image("bg", "card", { fill = true }),
        row("days", { at = "top", pos = { 0, -6 }, gap = 4, text("label", "$sign_day", { font = "small", color = "dim" }),
          text("number", "", { font = "small", color = "gold" }) }),
        part("item_box", { name = "itembox", at = "bottom", pos = { 0, 12 }, tap = false }),
        image("sign", "glow", { at = "center", size = 110, color = "#7ddc6ac0", active = false,
          text("Text", "$sign_claimed", { fill = true, font = "small", outline = true, shrink = true }) }),
        image("icon_buqian", "round", { at = "center", size = { 130, 44 }, color = "#e88a1cd8", active = false,
          text("Text", "$sign_make_up", { fill = { 8, 0 }, font = "small", outline = true, shrink = true }) }),
      }),
    }),
    row { gap = 20,
      button("btn_facebook", "$sign_facebook", { style = "blue", w = 280 }),
      button("btn_vk", "$sign_vk", { style = "blue", w = 280 }),
      button("btn_question", "$sign_question", { style = "green", w = 280 }),
    },
  },
})
