-- The role's own head pictures, the player's face by gender: 11101 a hero's, also that of a role that has chosen none,
-- and 11102 a heroine's.
local rig = require "figures.rig"
local player = require "figures.player"

return { head_11101 = rig.portrait(player[1], 224), head_11102 = rig.portrait(player[2], 224) }
