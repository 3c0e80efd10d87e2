-- The model and the portrait of every hero and monster.
local art = require "art"
local rig = require "figures.rig"

local PORTRAIT_SIZES = { head_ = 224, draw_ = 448 }

for _, figures in ipairs { (require "figures.heroes"), (require "figures.monsters") } do
  for res_id, figure in pairs(figures) do
    packer.bundle("shared", ("role/%d.ab"):format(res_id), rig.model(res_id, figure))
    for prefix, size in pairs(PORTRAIT_SIZES) do
      packer.bundle("private", ("textures/%s%d.ab"):format(prefix, res_id), { art.texture(prefix .. res_id, rig.portrait(figure, size)) })
    end
  end
end
