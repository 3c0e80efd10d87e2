-- One line-up of the strip that swipes in the line-up windows, 1000 x 300: five positions, each an empty place to fill
-- or a hero's card with the marks of its camp, its leader, a quality limit, a level-up waiting and its health in the
-- tower. part "lineup_team"
-- The cards stand side by side, centred, as the team's own children: the tutorial finds a position among them.
local CARD, GAP = 180, 10
local first = (1000 - 5 * CARD - 4 * GAP) // 2
local positions = {}
for index = 0, 4 do
  positions[#positions + 1] = node("heroitem" .. index, { size = { CARD, 220 }, at = "left", pos = { first + index * (CARD + GAP), 0 }, tap = true,
    -- An empty place is its team colour's plus alone: a word on the sign takes the sign's own tint and would not read.
    image("add", "hero_zhenrong/bg_team0", { fill = 10, active = false }),
    part("hero_item", { name = "hero", tap = false, at = "center" }),
    -- In the tower the health left stands in the level's strip.
    part("babel_hp_bar", { at = "bottom", pos = { 0, 6 } }),
    image("icon_camp", "hero_card/role_zhenying_1", { at = "top_right", pos = { -4, -46 }, size = 40, active = false }),
    -- The camp leader's badge hangs over the card's corner; its icon grows on the team's leader.
    node("learder_skill", { at = "top_left", pos = { -14, 24 }, size = 72, tap = true, active = false,
      image("bg", "hero_card/icon_leader", { fill = true }), picture("icon", { at = "center", size = 96 }) }),
    node("limit2", { at = "center", size = 80, active = false, image("limit_pic", "common/icon_quaility2_1", { fill = true, solid = true, tap = true }) }),
    -- The way to the college stands in the strip below the portrait, beside the level, where the power shows only
    -- while the picker is open and this is hidden.
    node("btn_hero_up", { at = "bottom_right", pos = { -2, 2 }, size = { 94, 38 }, tap = true, active = false,
      image("bg", "bar_track", { fill = true }),
      image("progress", "bar_green", { fill = 3, with = { component("ClipSlider", { left = 0, right = 1 }) } }),
      text("Text", "", { fill = { 4, 2, 4, 2 }, font = 24, outline = true, shrink = true, wrap = false }),
    }),
  })
end

return node("team", { size = { 1000, 300 },
  image("bg", "well", { fill = true }),
  positions,
})
