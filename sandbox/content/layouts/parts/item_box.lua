-- The box that every window draws an item, reward or cost in, 150 x 150: part("item_box", { name = "itembox" }),
-- with the options that place it; `tap = false` leaves the taps to what holds it. ItemUtils::UpdateItemBoxBase shows
-- the parts that the item needs. `head = true` gives it the frame that a head portrait shows in, and `select = true`
-- the frame and tick that a light list shows on a chosen cell.
local o, placement = options_with_placement(..., "name tap head select")
local taps = o.tap ~= false

local function label(name, options) return text(name, { font = "small", color = "white", outline = true }, options) end

-- A light list draws its cells by layer and then by texture, so the marks that lie on the pictures need a higher layer.
local OVER_PICTURES = { renderLayer = "Layer1" }
local head = o.head and node("head_hero", { fill = 10, active = false,
  image("bg", "common2/hero_head0", { fill = true }),
  picture("icon", { fill = 14 }),
  image("jiaobiao", "icon_head", { at = "bottom_right", size = 44, pos = { 2, -2 }, fields = OVER_PICTURES }),
})
local chosen = o.select and { image("selected", "selected", { fill = -6 }), image("check", "check", { at = "center", size = 76, fields = OVER_PICTURES }) }

return node(o.name, placement, { size = 150, tap = taps,
  with = o.select and { component("Toggle", { graphic = "./selected", graphic2 = "./check", transition = "None" }) } or nil,
  image("bg", "bg_item_bag0", { fill = true, solid = taps }),
  picture("icon", { fill = 16, active = false }),
  picture("hero", { fill = 12, active = false }),
  head,
  node("fragment", { fill = 12, active = false,
    picture("icon_equip", { fill = 8 }), picture("icon_hero", { fill = 8 }),
    image("mark", "icon_element1", { at = "top_right", size = 34, pos = { 4, 4 } }),
  }),
  image("quality", "icon_quaility2_1", { at = "top_left", size = { 66, 44 }, pos = { -4, 6 }, active = false }),
  image("quality_l", "icon_quaility2_5l", { at = "top_right", size = { 54, 36 }, pos = { 4, 6 }, active = false }),
  node("bottombox", { at = "bottom", w = 150, h = 44, active = false,
    node("bottom1", { fill = true,
      label("num", { at = "bottom_right", pos = { -10, 4 }, align = "right", size = { 130, 40 } }),
      node("starbox", { at = "bottom_left", pos = { 8, 4 }, size = { 60, 40 },
        label("star", "★", { at = "left", size = { 30, 40 }, color = "gold" }),
        label("num", { at = "right", size = { 30, 40 } }),
      }),
    }),
    node("bottom2", { fill = true,
      node("expbox", { at = "bottom", pos = { 0, 4 }, size = { 134, 30 },
        image("track", "bar_track", { fill = true }),
        image("slider", "bar_green", { fill = 4, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
        label("percent", { fill = true, font = 24 }),
      }),
    }),
  }),
  -- A store of the item at its limit, for the rewards that would go past it.
  text("full", "$item_store_full", { font = "small", color = "gold", outline = true, at = "top", pos = { 0, -6 }, active = false }),
  chosen,
})
