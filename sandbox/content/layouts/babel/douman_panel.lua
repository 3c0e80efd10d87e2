-- The tower: the floors of the group on show climb from the bottom, six to a page, the highest page on top. The
-- current floor carries its marker; a floor still ahead shows its first reward. Below: the countdown to the reset and
-- the buttons; over all, a reward floor's offers.
local function label(name, value, options) return text(name, value, { font = "small", color = "white", outline = true }, options or {}) end

-- The six floors of a page zigzag upwards, the first at the bottom, each at its share of the page's height: the code
-- makes a page as high as the screen leaves it, 1200 on 9:16, so that a taller screen spreads them.
local PAGE = 1200
local floors = {}
for slot = 1, 6 do
  local x = (slot % 2 == 1) and -190 or 190
  local share = (40 + (slot - 1) * 190) / PAGE
  floors[#floors + 1] = node("stage" .. slot, { at = { 0.5, share }, pivot = { 0.5, 0 }, pos = { x, 0 }, size = { 300, 170 }, tap = true,
    image("bg", "douman/img_stage", { at = "bottom", size = { 260, 160 } }),
    node("location", { at = "top", pos = { 0, 40 }, size = { 80, 80 }, active = false }),
    picture("icon", { at = "top_right", pos = { -10, -4 }, size = 64, active = false }),
    image("select", "glow", { at = "center", size = { 320, 200 }, color = "#ffd76e80", active = false }),
    -- The floor's element and name on a band under the plate, as wide as the floor, where a long name keeps its size.
    image("stage_info_bg", "round", { at = "bottom", pos = { 0, -36 }, size = { 300, 52 }, color = "#140f24c0" }),
    row("stage_info", { at = "bottom", pos = { 0, -32 }, gap = 8,
      image("icon", "common/icon_element1", { size = 44 }),
      label("Text", "", { w = 240, shrink = true }),
    }),
  })
end
local page = node("pageitem", { size = { 860, PAGE }, floors })

local restore = image("restore", "card", { size = { 860, 150 }, solid = true, tap = true,
  picture("icon", { at = "left", pos = { 24, 0 }, size = 96 }),
  text("Text", "", { at = "left", pos = { 140, 0 }, size = { 680, 120 }, font = "small", align = "left", wrap = true }),
  image("lock", "white", { fill = true, color = "#000000a0", solid = true, active = false,
    text("Text", "$babel_restore_locked", { at = "right", pos = { -24, 0 }, size = { 300, 60 }, font = "small", color = "dim" }) }),
})

return screen { atlases = { "douman", "boss" },
  image("bg", "page", { fill = true }),
  image("title", "header", { at = "top", w = "wide", label("title", "$babel_title", { fill = { 170, 10, 170, 36 }, font = "title" }) }),
  button("btn_exit", { sprite = "btn_back", at = "top_left", pos = { 24, -16 } }),
  node("info", { fill = { 40, 200, 40, 360 },
    node("scroll", { fill = true, with = { component "EmptyImage", component "RectMask2D",
        component("ScrollRect", { content = "./content", horizontal = false, vertical = true }) },
      list("content", { scroll = false, gap = 0, at = "top", w = 860, page }),
      -- Follows the list, its page and its floor, so that the marker stands over the current floor.
      node("content_front", { active = false, with = { component("AlignTarget", { target = ref "content" }) },
        node("item", { with = { component "AlignTarget" },
          node("stage", { with = { component "AlignTarget" },
            node("location", { with = { component "AlignTarget" },
              label("marker", "▼", { at = "bottom", size = 80, font = "heading", color = "gold" }) }) }) }),
      }),
    }),
  }),
  image("up_arrow", "btn_plus", { at = "top", pos = { 0, -230 }, size = 120, solid = true, tap = true, active = false,
    label("Text", "$babel_open_next", { at = "bottom", pos = { 0, -44 } }) }),
  label("stage_max", "$babel_top_cleared", { at = "top", pos = { 0, -150 }, color = "gold", font = "heading", active = false }),
  node("time_info", { at = "bottom", pos = { 0, 290 }, size = { 900, 50 }, label("Text", "", { fill = true }) }),
  row("buttons", { at = "bottom", pos = { 0, 150 }, gap = 30,
    button("btn_reward", "$babel_btn_reward", { style = "blue", w = 260 }),
    button("btn_enter", "$babel_btn_enter", { w = 300 }),
    button("btn_toplist", "$babel_btn_toplist", { style = "blue", w = 260 }),
  }),
  image("select_effect", "white", { fill = true, color = "#000000c0", solid = true, tap = true, active = false,
    column { at = "center", gap = 20,
      label("title", "$babel_restore_title", { font = "heading", color = "gold" }),
      list("item_list", { scroll = false, gap = 16, w = 860, restore }),
      label("hint", "$babel_restore_hint", { color = "dim" }),
    },
  }),
}
