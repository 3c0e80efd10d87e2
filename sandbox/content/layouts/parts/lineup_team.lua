-- One line-up of the strip that swipes in the line-up windows, 1000 x 300: five positions, each an empty place to fill
-- or a hero's card with the marks of its colour, its camp, its leader, a quality limit, a level-up waiting and its
-- health in the tower. part "lineup_team", or part("lineup_team", { hero_up = false }), 1000 x 268.
-- The cards stand side by side, centred, as the team's own children: the tutorial finds a position among them. Each
-- is the hero's card with a row below it for the way to the college, so that the button's word has the card's width
-- beside its red dot; the leader's badge above keeps the room it hangs into. The row takes room only while its button
-- shows, so a team whose heroes have no way to the college yet is as low as one without the row: 268. Another
-- player's line-up, which offers no way to the college, takes `hero_up = false`: its cards have no such row.
local o = options(..., "hero_up")
local CARD, GAP, FACE, UP = 180, 10, 220, 32
local ABOVE, BELOW = 40, 8
local positions = {}
for index = 0, 4 do
  local up_row = o.hero_up ~= false and node("btn_hero_up", { size = { CARD - 4, UP + 2 }, tap = true, active = false,
    -- Code colours the bar and its fill after the hero.
    image("bg", "zhenrong/btn_up0", { fill = true }),
    image("progress", "zhenrong/btn_up0", { fill = 3, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
    text("Text", "", { fill = { 6, 2, 40, 2 }, font = 24, outline = true, shrink = true, wrap = false }),
  }) or nil
  -- An empty place hides all that the card holds but its sign, and keeps the card's height.
  positions[#positions + 1] = column("heroitem" .. index, { w = CARD, gap = -2, tap = true,
    with = { component("LayoutElement", { minHeight = FACE }) },
    -- An empty place is its team colour's plus alone: a word on the sign takes the sign's own tint and would not read.
    image("add", "hero_zhenrong/bg_team0", { at = "top", pos = { 0, -10 }, size = { CARD - 20, FACE - 20 }, active = false }),
    part("hero_item", { name = "hero", tap = false, card = true }),
    -- In the tower the health left stands in the level's strip.
    part("babel_hp_bar", { at = "top", pivot = "bottom", pos = { 0, -(FACE - 6) } }),
    image("icon_camp", "hero_card/role_zhenying_1", { at = "top_right", pos = { -4, -46 }, size = 40, active = false }),
    -- The hero's colour, under its rating letter, across from the camp's icon.
    image("icon_element", "common/icon_element1", { at = "top_left", pos = { 6, -48 }, size = 36, active = false }),
    -- The camp leader's badge hangs over the card's corner; its icon grows on the team's leader.
    node("learder_skill", { at = "top_left", pos = { -14, 24 }, size = 72, tap = true, active = false,
      image("bg", "hero_card/icon_leader", { fill = true }), picture("icon", { at = "center", size = 96 }) }),
    node("limit2", { at = "top", pos = { 0, -(FACE - 80) // 2 }, size = 80, active = false, image("limit_pic", "common/icon_quaility2_1", { fill = true, solid = true, tap = true }) }),
    -- The way to the college is the row under the level, tucked under the card's lower edge. Its red dot stands over
    -- its top-right corner, so the word keeps to the part of the bar left of the dot.
    up_row,
  })
end

return row("team", { w = 1000, align = "top", gap = GAP, pad = { 0, ABOVE, 0, BELOW },
  image("bg", "well", { fill = true }),
  positions,
})
