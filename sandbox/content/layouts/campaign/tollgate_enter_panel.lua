-- A stage before its battle: its bosses over the stage's picture, the enemies' colours, the rewards with the
-- first-clear ones first, the achievement, and the buttons to fight or sweep it.
local function boss(name, size, position)
  return node(name, { size = size, pos = position, picture("img", { fill = true }), node("btn_monster", { fill = true, tap = true }) })
end

local function group(name, count)
  if count == 1 then
    -- "img_skel" shows the boss's model in its room for a stage that shows it so; "img" its picture otherwise.
    return node(name, { fill = true, active = false,
      picture("img", { at = "center", pos = { 0, 56 }, size = 340 }),
      picture("img_skel", { at = "center", pos = { 0, 16 }, size = { 440, 390 }, active = false }),
      node("btn_monster", { fill = true, tap = true }),
    })
  end
  local children = { fill = true, active = false }
  for index = 1, count do
    local x = (index - (count + 1) / 2) * 300
    children[#children + 1] = node("enemy" .. index, { at = "center", pos = { x, 0 }, size = 280, picture("img", { fill = true }) })
    children[#children + 1] = node("btn_monster" .. index, { at = "center", pos = { x, 0 }, size = 280, tap = true })
  end
  return node(name, children)
end

local elements = {}
for index = 1, 5 do elements[index] = image("item_" .. index, "common/icon_element" .. index, { size = 56 }) end

-- It stands below the map's strip of the open island's stage, whose bar and count it would cover, and above the map's
-- way back to the islands.
return dialog { title = "$tollgate_enter_title", close = "btn_exit", w = 980, pos = { 0, -96 },
  column("stage_name", { text("title", { font = "heading", color = "gold" }) }),
  node("enemy", { size = { 900, 396 },
    picture("bg", { fill = true, color = "#1d1e48" }),
    group("oneenemy", 1), group("twoenemy", 2), group("threeenemy", 3),
    row("chengjiu_info", { at = "bottom", pos = { 0, 16 }, gap = 14, bg = "well", pad = { 20, 10 },
      text("chengjiu_desc", { font = "small", w = 560, align = "left", shrink = true }),
      picture("reward", { size = 72, tap = true }),
      text("number", { font = "small" }),
      image("icon_get", "check", { size = 56 }),
    }),
  }),
  row { gap = 16,
    text("elements_title", "$tollgate_enter_elements_title", { font = "small", color = "dim" }),
    row("elements", { gap = 10, tap = true, elements }),
  },
  column("content", { gap = 10,
    text("rewards_title", "$tollgate_enter_rewards", { font = "small", color = "dim" }),
    node("rewards", { size = { 900, 250 },
      list("list", { horizontal = true, gap = 12, fill = true, align = "top_left",
        column("reward", { gap = 4, w = 150,
          part("item_box", { name = "itembox2x" }),
          -- What the player holds of a capped store, under the box, which keeps the reward's own count: the bag's
          -- mark before it tells that it is the bag's stock, not what the stage gives.
          node("bottombox", { size = { 150, 30 }, node("bottom2", { fill = true, active = false,
            node("expbox", { at = "center", size = { 150, 30 },
              image("owned", "common/icon-589", { at = "left", size = 30 }),
              image("track", "bar_track", { fill = { 32, 0, 0, 0 } }),
              image("slider", "bar_green", { fill = { 36, 4, 4, 4 }, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
              text("percent", { fill = { 32, 0, 0, 0 }, font = 22, color = "white", outline = true, wrap = false, shrink = true }) }) }) }),
          text("Text", "", { font = 24, color = "gold" }),
        }),
      }),
    }),
  }),
  -- A bonus on the stages' rewards, and the time it has left; a tap tells what it raises.
  row("addition_item", { active = false, row("item1", { gap = 14, tap = true, bg = "well", pad = { 24, 8 },
    text("label", "$tollgate_enter_addition", { color = "gold" }),
    text("Text", "", { w = 300, align = "left", shrink = true }),
  }) }),
  column("bg_bottom", {
    column("btns", { gap = 12,
      -- The energy that the fight costs, beside its button: the screen's own bar already shows it at the top.
      part("money_bar"),
      space { h = 18 },  -- The energy's countdown, which hangs under the bar.
      text("tips", { font = "small", color = "dim" }),
      row { gap = 30,
        row("btn_sweep_group", { button("btn_sweep", "$tollgate_sweep", { style = "blue", w = 300, image("icon", "flag_red_dot", { at = "top_right", size = 44, active = false }) }) }),
        button("btn_enter", "$tollgate_enter_fight", { w = 360 }),
        button("btn_tiaozhan", "$tollgate_enter_fight", { w = 300, active = false }),
      },
    }),
  }),
}
