-- The clips of a card's reveal: the hero's picture rises, and the gain in fight capacity pops up.
local function clip(name, description) packer.bundle("shared", "ui/" .. name .. ".ani", { { "AnimationClip", name, description } }) end

clip("hero_icon_up", { tracks = {
  { path = "anim_node/now", property = "size_delta.y", ease = "smooth", keys = { { 0, 0 }, { 0.8, 196 } } },
} })
clip("fc_node_anim", { length = 1.2, tracks = {
  { path = "add_fc", property = "scale", ease = "smooth", keys = { { 0, { 0, 0, 1 } }, { 0.2, { 1.4, 1.4, 1 } }, { 0.33, { 1, 1, 1 } } } },
} })
