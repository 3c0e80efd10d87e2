-- The model and the portrait of every hero and monster.
local art = require "art"
local rig = require "figures.rig"

local PORTRAIT_SIZE = 224

for _, figures in ipairs { (require "figures.heroes"), (require "figures.monsters") } do
  for res_id, figure in pairs(figures) do
    local head = "head_" .. res_id
    packer.bundle("shared", ("role/%d.ab"):format(res_id), rig.model(res_id, figure))
    packer.bundle("private", ("textures/%s.ab"):format(head), { art.texture(head, rig.portrait(figure, PORTRAIT_SIZE)) })
  end
end
