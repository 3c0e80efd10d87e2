-- The shop's charge page (ChargeLogic), inside "content/menu_charge": above, the section of the pack that rewards ten
-- purchases; below, the products, each with its picture, texts, month-card figures, badges and price button.
local o, placement = options_with_placement(..., "name")

-- Between the picture and the price, however wide the screen.
local function text_box(name)
  return node(name, { fill = { 230, 5, 310, 5 }, active = false,
    image("bg", "shop/bg_rechagre_card0", { fill = true }),
    -- A gold rule along the box's top edge.
    image("bg2", "white", { fill = { 16, 6, 16, 186 }, color = "#ffd76e90" }),
    column { fill = { 18, 12 }, gap = 4, align = "top_left",
      -- The name keeps one line and the number the height that the name and the lines below leave, each a smaller
      -- size where it would not fit: a long one ran out of the box's bottom.
      text("text_name", { font = "heading", align = "left", outline = true, shrink = true, w = "wide", with = { component("Gradient") } }),
      text("number", { font = "body", align = "left", color = "gold", rich = true, shrink = true, w = "wide", grow = true, with = { plays(clip("number_pulse", {
        tracks = { { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.2, 1.3 }, { 0.5, 1 } } },
          { path = "", property = "scale.y", keys = { { 0, 1 }, { 0.2, 1.3 }, { 0.5, 1 } } } } })) } }),
      text("text_reward", { font = "small", align = "left", color = "dim", wrap = true, w = "wide", active = false }),
      text("tips", { font = 22, align = "left", color = "green", active = false }),
    },
  })
end

local product = item("charge_item", { h = 210, tap = true,
  image("bg", "card", { fill = true }),
  picture("icon", "charge_gold1", { at = "left", pos = { 20, 0 }, size = 190 }),
  image("bg2", "glow", { at = "left", pos = { 20, -60 }, size = { 190, 60 }, color = "#ffd76e40" }),
  text_box "box0",
  text_box "box1",
  node("month_info", { at = "left", pos = { 20, 70 }, size = { 190, 60 }, active = false,
    image("building_team_2rd", "round", { at = "left", size = { 64, 40 }, color = "#d9b43a",
      text("Text", "+", { fill = true, font = "heading", color = "white" }) }),
    picture("jiaobiao3", "icon_monhts1", { at = "right", size = 60, tap = true }),
  }),
  image("beishu", "round", { at = "top_left", pos = { 6, -6 }, size = { 84, 44 }, color = "#c0392b", active = false,
    text("Text", { fill = true, font = 24, color = "white" }) }),
  image("awardbox", "round", { at = "bottom_left", pos = { 20, 10 }, size = { 190, 40 }, color = "#2f9a3c", active = false,
    text("Text", { fill = true, font = 22, color = "white" }) }),
  button("btn_recharge", "", { at = "right", pos = { -24, 0 }, style = "gold", w = 260,
    image("better", "round", { at = "top_right", pos = { 10, 20 }, size = { 110, 36 }, color = "#c0392b", active = false,
      text("Text", "$charge_recommended", { fill = true, font = 20, color = "white" }) }),
  }),
})

return node(o.name or "charge_page", placement, { fill = true,
  column { fill = true, gap = 16,
    node("rechagre_site", { w = "wide", h = 220, active = false,
      image("bg", "card", { fill = true }),
      picture("icon", "charge_gift", { at = "left", pos = { 24, 0 }, size = 170 }),
      -- Between the picture and the two buttons.
      column { fill = { 220, 20, 390, 20 }, gap = 10, align = "left",
        text("Text_number", { font = "body", align = "left", wrap = true, w = "wide" }),
        text("text_reward", { font = "small", align = "left", color = "dim", w = "wide", shrink = true }),
        node("porgress_bar", { size = { 390, 40 },
          image("track", "bar_track", { fill = true }),
          image("slider", "common/img_progress_green_2", { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
          text("percent", "", { fill = true, font = "small", outline = true }),
        }),
      },
      button("btn_total_reward", "", { at = "right", pos = { -250, 0 }, sprite = "common/btn_2", w = 120, h = 120,
        image("icon", "mainui/custom_gift", { size = 88 }),
      }),
      button("btn_total_reward_pay", "", { at = "right", pos = { -24, 0 }, style = "gold", w = 200 }),
    }),
    list("itemlist", { w = "wide", grow = true, gap = 12, product }),
  },
})
