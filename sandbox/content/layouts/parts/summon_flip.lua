-- The card flip of a summon, for heroes (prefix "hero_summon_") or equipment ("equip_summon_", `equip = true`): ten
-- backs that fly into a spread, one card that flies in, turns and flies out, the screen's shakes and the month's
-- announcement. The clips bear the prefix; the code picks them by the card.
local o = options(..., "prefix equip")
local p, equip = o.prefix, o.equip

local CARD_W, CARD_H = 480, 660
local function keys(...) return { ... } end

-- The ten backs land in two rows of five, one after the other, spinning down from above the screen.
local spread = {}
for i = 0, 9 do
  local x, y = (i % 5 - 2) * 205, i < 5 and 300 or -80
  local start = 0.06 * i
  local path = "cards/card_item_" .. i
  spread[#spread + 1] = { path = path, property = "anchored_position", ease = "smooth",
    keys = keys({ 0, { 0, 1500 } }, { start, { 0, 1500 } }, { start + 0.42, { x, y } }) }
  spread[#spread + 1] = { path = path, property = "rotation.z", ease = "smooth",
    keys = keys({ 0, 180 }, { start, 180 }, { start + 0.42, 0 }) }
  spread[#spread + 1] = { path = path, property = "scale", ease = "smooth",
    keys = keys({ 0, { 0.2, 0.2, 1 } }, { start, { 0.2, 0.2, 1 } }, { start + 0.42, { 0.4, 0.4, 1 } }) }
end
-- Then the spread gathers into the middle, where the cards are turned one by one.
for i = 0, 9 do
  local path = "cards/card_item_" .. i
  local x, y = (i % 5 - 2) * 205, i < 5 and 300 or -80
  spread[#spread + 1] = { path = path, property = "anchored_position.x", ease = "smooth", keys = keys({ 1.35, x }, { 1.6, 0 }) }
  spread[#spread + 1] = { path = path, property = "anchored_position.y", ease = "smooth", keys = keys({ 1.35, y }, { 1.6, 0 }) }
end
local ten_clip = clip(p .. "ten_hero_0923", { length = 1.7, tracks = spread })

-- A card's flight from below, with the turn of its back at `turn`; a high card hovers and trembles before.
local function flight(name, fly, turn, hover)
  local tracks = {
    { path = "", property = "anchored_position", ease = "smooth", keys = keys({ 0, { 0, -1300 } }, { fly, { 0, 0 } }) },
    { path = "", property = "scale", ease = "smooth", keys = keys({ 0, { 0.35, 0.35, 1 } }, { fly, { 1, 1, 1 } }) },
    { path = "", component = "CanvasGroup", property = "alpha", keys = keys({ 0, 0 }, { fly * 0.4, 1 }) },
    { path = "card_item/card_back", property = "active", keys = keys({ 0, true }, { turn + 0.12, false }) },
    { path = "card_item/card_back", property = "scale.x", keys = keys({ 0, 1 }, { turn, 1 }, { turn + 0.12, 0 }) },
    { path = "card_item/face", property = "scale.x", keys = keys({ 0, 0 }, { turn + 0.12, 0 }, { turn + 0.26, 1 }) },
  }
  if hover then
    tracks[#tracks + 1] = { path = "card_item", property = "rotation.z",
      keys = keys({ fly, 0 }, { fly + 0.08, 3 }, { fly + 0.16, -3 }, { fly + 0.24, 2 }, { fly + 0.32, -2 }, { turn, 0 }) }
  end
  return clip(name, { length = turn + 0.3, tracks = tracks })
end

local out = clip(p .. "one_out", { length = 0.35, tracks = {
  { path = "", property = "anchored_position", ease = "smooth", keys = keys({ 0, { 0, 0 } }, { 0.35, { 0, 900 } }) },
  { path = "", property = "scale", keys = keys({ 0, { 1, 1, 1 } }, { 0.35, { 0.5, 0.5, 1 } }) },
  { path = "", component = "CanvasGroup", property = "alpha", keys = keys({ 0, 1 }, { 0.35, 0 }) },
} })

local function shake(name, strength, at, length)
  local k = { { 0, { 0, 0 } }, { at, { 0, 0 } } }
  for step = 1, 8 do
    local fade = 1 - step / 9
    k[#k + 1] = { at + step * length / 8, { (step % 2 == 0 and 1 or -1) * strength * fade, (step % 3 - 1) * strength * fade } }
  end
  return clip(name, { tracks = { { path = "shake", property = "anchored_position", keys = k } } })
end

local function back(name) return picture("card_back", "img_hero_card_back2", { fill = true }) end

local face
if equip then
  face = node("face", { fill = true,
    picture("bg", "img_equip_card2", { fill = true }),
    picture("icon", "22010101", { at = "top", pos = { 0, -110 }, size = 260 }),
    image("icon_pz", "common/icon_quaility2_5l", { at = "top_right", pos = { -26, -26 }, size = { 90, 60 }, active = false }),
    row("namebox", { at = "center", pos = { 0, -90 }, gap = 12,
      image("quality", "common/icon_quaility2_3", { size = { 90, 60 } }),
      text("name", "", { font = "heading", outline = true }) }),
    text("Tect1", "", { at = "bottom", pos = { 0, 60 }, size = { 400, 150 }, rich = true, wrap = true }),
  })
else
  face = node("face", { fill = true,
    picture("hero_bg", "img_equip_card1", { fill = 14 }),
    picture("img", "draw_10101", { at = "top", pos = { 0, -60 }, size = 440 }),
    -- The name lies on the border, and fades with it as a new hero's picture grows, when its details name it.
    picture("card_border", "hero_card1", { fill = true, with = { component("CanvasGroup") },
      row("namebox", { at = "bottom", pos = { 0, 40 }, gap = 12,
        image("quality", "common/icon_quaility2_3", { size = { 90, 60 } }),
        text("name", "", { font = "heading", outline = true }) }) }),
    node("starbox", { active = false, size = 10 }),
  })
end

local function gem_item(name)
  return node(name, { size = 150, active = false, with = { plays(clip("stamp_show", { tracks = {
      { path = "", property = "scale", ease = "smooth", keys = keys({ 0, { 2, 2, 1 } }, { 0.25, { 0.9, 0.9, 1 } }, { 0.35, { 1, 1, 1 } }) },
    } })) },
    image("bg", "cell", { fill = true }),
    picture("icon", "21010344", { fill = 18 }),
    text("name", "", { at = "bottom", pos = { 0, -40 }, font = "heading", outline = true }),
  })
end

local gem = not equip and row("gem", { at = "bottom", pos = { 0, -220 }, gap = 40, active = false,
  with = { plays(clip("background_show2", { tracks = {
    { path = "", property = "scale", ease = "smooth", keys = keys({ 0, { 0.6, 0.6, 1 } }, { 0.2, { 1, 1, 1 } }) },
  } })) },
  node("row1", { size = 150, gem_item("item1") }),
  node("row2", { size = 150, active = false, gem_item("item2") }),
  node("row3", { size = 150, gem_item("item3") }),
}) or nil

local one_clips = plays(
  flight(p .. "one_hero_plus", 0.45, 0.55, false),
  flight(p .. "one_hero_plus2", 0.5, 0.95, true),
  flight(p .. "one_in2", 0.38, 0.72, true),
  out)

return screen {
  node("content", { fill = true,
    with = { plays(shake(p .. "one_shake_plus", 14, 0.5, 0.4), shake(p .. "one_shake_plus2", 26, 0.5, 0.55),
      shake(p .. "one_shake_in", 12, 0.38, 0.4), shake(p .. "one_shake_in2", 22, 0.38, 0.5)) },
    node("shake", { fill = true,
      node("ten_hero", { at = "center", size = { 1080, 1300 }, active = false, with = { plays(ten_clip) },
        (function()
          local cards = {}
          for i = 0, 9 do
            cards[#cards + 1] = node("card_item_" .. i, { at = "center", pos = { 0, 1500 }, size = { CARD_W, CARD_H },
              picture("card_back", equip and "back_equip_card2" or "img_hero_card_back2", { fill = true }) })
          end
          return node("cards", { fill = true, table.unpack(cards) })
        end)(),
      }),
      node("one_hero", { at = "center", size = { CARD_W, CARD_H }, active = false,
        with = { component("CanvasGroup"), one_clips },
        not equip and node("hero_big_root", { at = "center", size = { CARD_W, CARD_H }, with = { component("CanvasGroup") },
          -- The picture ends at the figure's shoulders, which the grown picture lays across the screen: its lowest
          -- part darkens into the backdrop, so that the cut reads as no line.
          picture("hero_big", "draw_10101", { at = "center", size = { 620, 620 }, active = false,
            -- Turned a quarter, so that its blend runs from the bottom up.
            image("fade", "white", { at = "bottom", pivot = { 0.5, 0.5 }, pos = { 0, 60 }, size = { 120, 620 },
              rotation = 90, with = { component("Gradient", { StartColor = "#18132a", EndColor = "#18132a00" }) } }) }) })
          or nil,
        node("card_item", { fill = true,
          face,
          back(),
          image("icon_new", "icon_new", { at = "top_left", pos = { 10, -10 }, size = { 128, 64 }, active = false }),
        }),
        gem,
      }),
    }),
  }),
  node("effect_txt", { at = "center", pos = { 0, 300 }, size = { 900, 200 }, active = false,
    with = { plays(clip("effect_txt", { tracks = {
      { path = "words", property = "scale", ease = "smooth", keys = keys({ 0, { 2.5, 2.5, 1 } }, { 0.3, { 1, 1, 1 } }, { 1.2, { 1, 1, 1 } }) },
      { path = "words", component = "CanvasGroup", property = "alpha", keys = keys({ 0, 0 }, { 0.2, 1 }, { 1.0, 1 }, { 1.3, 0 }) },
    } })) },
    node("words", { fill = true, with = { component("CanvasGroup") },
      text("Text", "$summon_month_hero_arrives", { fill = true, font = "huge", color = "gold", outline = true }) }),
  }),
}
