-- What lies over the pieces: the locked edges, and the mask of the enemies' turn. Centred on the grid.
local WIDTH, HEIGHT, CELL = 1056, 670, 134

local function fade(name, from, to, grown)
  return clip(name, { tracks = {
    { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, from }, { 0.35, to } } },
    { path = "", property = "scale", ease = "smooth", keys = { { 0, from == 0 and grown or { 1, 1, 1 } }, { 0.35, to == 0 and grown or { 1, 1, 1 } } } },
  } })
end

local STONE = plays(fade("fight_left_show", 0, 1, { 1.5, 1, 1 }), fade("fight_left_hide", 1, 0, { 1.5, 1, 1 }))
local SEAL = plays(fade("fight_block_show", 0, 1, { 1, 1.5, 1 }), fade("fight_block_hide", 1, 0, { 1, 1.5, 1 }))

local function edge(name, x, y)
  local is_row = x == 0
  return image(name, is_row and "a_fight/hud_seal" or "a_fight/hud_stone", {
    pos = { x * (WIDTH - CELL) / 2, y * (HEIGHT - CELL) / 2 }, size = is_row and { WIDTH, CELL } or { CELL, HEIGHT },
    active = false, with = { component "CanvasGroup", is_row and SEAL or STONE },
    image("lock", "a_fight/hud_lock", { size = 104 }),
    text("Text", { pos = { 0, -18 }, font = "title", color = "white", outline = true }),
  })
end

return {
  edge("block_top", 0, 1), edge("block_bottom", 0, -1), edge("block_left", -1, 0), edge("block_right", 1, 0),
  image("not_action", "round", { size = { WIDTH + 8, HEIGHT + 8 }, color = "#0a0618b0", solid = true, active = false }),
}
