-- A hero's star-sign tree. One node "item{point_id}" for each point serves every sign: the rows of the tree, from the
-- roots down, with the lines between the points drawn behind them, the hero's card, the sign, and the activation item.
local ROW_HEIGHT = 250
local ROWS = {
  { { 1, 0 } },
  { { 2, -230 }, { 3, 230 } },
  { { 4, -230 }, { 5, 230 } },
  { { 6, 0 } },
  { { 7, 0 } },
}

local function point(id, x)
  return node("item" .. id, { at = "center", pos = { x, 10 }, size = 140, tap = true,
    image("icon", "hero_talent/point_attack_gray", { fill = true }),
    text("Text", { at = "bottom", pos = { 0, -44 }, w = 200, h = 44, font = "small", color = "gold", outline = true }),
  })
end

local rows = {}
for r, points in ipairs(ROWS) do
  local children = {}
  for _, entry in ipairs(points) do children[#children + 1] = point(entry[1], entry[2]) end
  rows[#rows + 1] = node("row" .. r, { at = "top", pos = { 0, -(r - 1) * ROW_HEIGHT }, size = { 900, ROW_HEIGHT }, children })
end

local sign_item = node("sign", { size = { 300, 96 },
  picture("icon_camp", { at = "left", size = 72 }),
  text("value", { at = "left", pos = { 84, 14 }, w = 200, font = "small", align = "left" }),
  text("title", { at = "left", pos = { 84, -22 }, w = 200, font = "small", color = "dim", align = "left" }),
})

return page { title = "$hero_star_title", close = "btn_exit",
  row { gap = 24, w = "wide", align = "top_left",
    picture("raw_img", { size = { 300, 420 } }),
    column("star_info", { grow = true, gap = 14, align = "top_left",
      row { gap = 16, image("img", "hero_talent/img_star1", { size = 96 }),
        node("star_name", { w = 400, h = 64, text("Text", { fill = true, font = "title", color = "gold", align = "left" }) }) },
      text("active_tip", { align = "left", rich = true, w = 600 }),
      button("btn_star_reset", "$hero_star_btn_reset", { style = "blue" }),
      node("star_point_item", { size = { 300, 90 }, tap = true,
        image("bg", "well", { fill = true }),
        picture("icon", { at = "left", pos = { 10, 0 }, size = 72 }),
        text("Text", { at = "left", pos = { 96, 0 }, w = 190, align = "left" }),
      }),
    }),
  },
  -- The frame holds the whole tree, so that the scroll to the next point to activate never cuts a root at its top.
  node("scroll_rect", { w = "wide", h = #ROWS * ROW_HEIGHT,
    with = { component "EmptyImage", component "RectMask2D",
      component("ScrollRect", { content = "./item_list", horizontal = false, vertical = true }) },
    image("bg", "well", { fill = true }),
    node("item_list", { at = "top", size = { 900, #ROWS * ROW_HEIGHT },
      -- No layout: each line's helper places it between its two points.
      node("linelist", { fill = true, with = { component("List", { item_proto_id = "line" }) },
        template(image("line", "hero_talent/pic_line_0", { size = { 32, 12 }, pivot = { 0, 0.5 } })) }),
      rows,
    }),
  }),
  column("star_activity_tips", { bg = "plate", at = "top_right", pos = { -30, -560 }, w = 680, pad = 24, gap = 8, active = false,
    text("caption", "$hero_star_items", { color = "gold" }),
    list("list", { columns = 2, cell = { 300, 96 }, scroll = false, gap = 6, sign_item }),
  }),
}
