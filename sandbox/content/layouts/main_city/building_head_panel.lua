-- The overlays of the town's buildings: one node that the panel clones for each overlay shown. The head part stands
-- over a building and the attribute part below it, each placed by the code at a point counted from the lower left.
-- Wide enough for the longest label, "Speed up", at the small font.
local function small(name, key, style)
  return button(name, key, { style = style, w = 172, h = 60, font = "small" })
end
-- What the building does and its boost wear the sprite of the building's kind, which the code puts on them: a button
-- of the kind's colour with its sign at the left.
local function signed(name, key)
  return button(name, key, { sprite = "main_city/btn_building3", w = 172, h = 60, font = "small" })
end

return screen { atlases = { "main_city", "common" },
  node("node", { at = "bottom_left", size = 0, active = false,
    node("head", { at = "bottom_left", pivot = "bottom", size = { 240, 110 },
      image("lock", "round", { color = "#3a2c5a", size = 72, at = "bottom", tap = true, active = false,
        text("Text", "$mcity_locked", { font = "small", color = "white", outline = true, at = "bottom", pos = { 0, -30 }, w = 240 }),
      }),
      -- Above the building's roof, and as wide as the longest time it counts, "23 hours 59 minutes", on one line: the
      -- titles of the buildings around lie at the height of its roof. The free finish, which shows with it in a
      -- build's last ten minutes, bobs below it.
      node("progress", { at = "bottom", pos = { 0, 74 }, size = { 300, 44 }, active = false,
        bar("slider", { fill_name = "slider", style = "gold", fill = true }),
        node("icon", { at = "left", size = 44, pos = { -26, 0 }, image("pic", "icon_money_silver", { size = 44 }) }),
        text("times", "", { font = 24, color = "white", outline = true, fill = true, wrap = false }),
      }),
      node("node", { at = "bottom", size = { 120, 110 },
        with = { plays(clip("icon_node_updown", { wrap = "Loop", tracks = {
          { path = "", property = "anchored_position", ease = "smooth",
            keys = { { 0, { 0, 0 } }, { 0.8, { 0, 10 } }, { 1.6, { 0, 0 } } } } } })) },
        image("collect", "plate", { size = { 104, 104 }, at = "bottom", tap = true, active = false,
          image("icon", "icon_money_silver", { size = 60, pos = { 0, 8 } }),
          picture("raw_icon", "", { size = 60, pos = { 0, 8 }, active = false }),
          text("num", "", { font = "small", color = "white", outline = true, at = "bottom", pos = { 0, 6 }, w = 110 }),
        }),
        button("btn_free", "$mcity_free", { at = "bottom", style = "green", w = 124, h = 60, font = "small", active = false }),
      }),
    }),
    node("attrib", { at = "bottom_left", pivot = "top", size = { 900, 150 },
      row { at = "top", gap = 6,
        image("level", "round", { color = "#5a3f8a", size = 44, text("Text", "1", { font = "small", color = "white", fill = true }) }),
        text("title", "", { font = "small", color = "white", outline = true }),
        image("can_levelup", "btn_plus", { size = 36, active = false }),
      },
      -- At most two buttons a line (a college pages its heroes' cards where a market has its boost), so that a selected building's buttons stay between the main screen's bars even on
      -- a narrow screen: what the building does first, then its boost and its move on a line below.
      column("buttons", { at = "top", pos = { 0, -90 }, w = 352, gap = 8, active = false,
        row { gap = 8, signed("btn_func", "$mcity_enter"), small("btn_upgrade", "$mcity_upgrade", "green"),
          small("btn_speedup", "$mcity_speedup", "blue") },
        row { gap = 8, signed("btn_addres", "$mcity_boost"), small("btn_growth", "$mcity_growth", "green"),
          small("btn_move", "$mcity_move", "grey") },
      }),
    }),
  }),
}
