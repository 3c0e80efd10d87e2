-- The collection book: the pictures, whose heroes are shown once collected and pulse while their claim waits, and the
-- rewards for the stars of the whole roster.
-- A picture's places are those of its heroes in the table CollectPicture, in its order, each named by the look the
-- hero wears (its res_id).
local PICTURES = {
  { id = 1, art = "tujian2/pic_1", heroes = { 10101, 10102 } },
  { id = 2, art = "tujian3/pic_2", heroes = { 10103, 10104 } },
  { id = 3, art = "tujian4/pic_3", heroes = { 10202, 10203, 10201 } },
}

local function hero(res_id, x)
  return node(tostring(res_id), { at = "left", pos = { x, -10 }, size = 200, tap = true,
    image("slot", "tujian/slot", { fill = true }),
    picture("img", "head_" .. res_id, { fill = 12 }),
  })
end

local pictures = {}
for _, p in ipairs(PICTURES) do
  local children = { image("art", p.art, { fill = true }),
    image("banner", "tujianbg2/banner", { at = "top", pos = { 0, 10 }, size = { 520, 64 },
      text("Text", "$hero_book_picture" .. p.id, { fill = { 30, 4 }, color = "gold", outline = true }) }) }
  for i, res_id in ipairs(p.heroes) do children[#children + 1] = hero(res_id, 60 + (i - 1) * 240) end
  pictures[#pictures + 1] = node("item_" .. p.id, { size = { 920, 330 }, children })
end

local milestone = item("rewarditem", { h = 190, gap = 20, tap = true,
  node("starbox", { size = 130, image("star", "tujian5/star_box", { fill = true }),
    text("Text", { at = "bottom", pos = { 0, -36 }, w = 160, font = "small", outline = true }) }),
  column { grow = true, gap = 6, align = "top_left",
    text("title", "$hero_book_star_title", { color = "gold", align = "left" }),
    text("addtext", { font = 28, color = "dim", align = "left" }),
  },
  node("reward", { size = 150, part("item_box", { name = "itembox" }),
    image("got", "check", { at = "center", size = 90, active = false }) }),
})

return page { title = "$hero_book_title", close = "btn_exit",
  -- The tabs and the book keep a narrow screen's width on a wide one, where the pictures would float in the book.
  node("menulist", { w = 1000, h = 110,
    tabs("tap_list", { fill = true,
      tab("item_pic", "$hero_book_tab_pictures", { on = true, image("red_dot", "flag_red_dot", { at = "top_right", size = 36, active = false }) }),
      tab("item_star", "$hero_book_tab_stars", { image("red_dot", "flag_red_dot", { at = "top_right", size = 36, active = false }) }),
    }),
  }),
  node("content", { w = 1000, h = 1300,
    image("bg", "tujianbg/bg", { fill = true }),
    node("ViewStack", { fill = 16, with = { component("ViewStack", { toggleGroup = ref "tap_list" }) },
      node("item_pic", { fill = true,
        node("scroll_rect", { fill = true,
          with = { component "EmptyImage", component "RectMask2D",
            component("ScrollRect", { content = "./content", horizontal = false, vertical = true }) },
          column("content", { at = "top", w = "wide", gap = 24, pictures }),
        }),
      }),
      node("item_star", { fill = true, active = false, list("list", { fill = true, gap = 10, milestone }) }),
    }),
  }),
  row { gap = 24, button("btn_total_attrib", "$hero_book_total", { style = "purple" }) },
}
