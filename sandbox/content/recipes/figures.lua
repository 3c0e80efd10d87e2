-- The model and the portrait of every hero and monster.
local art = require "art"
local rig = require "figures.rig"

local PORTRAIT_SIZES = { head_ = 224, draw_ = 448 }

-- A hero's large picture is its portrait's, as on its cards; a monster's, which a stage's entry shows of its boss, is
-- the whole figure.
for kind, figures in ipairs { (require "figures.heroes"), (require "figures.monsters") } do
  for res_id, figure in pairs(figures) do
    packer.bundle("shared", ("role/%d.ab"):format(res_id), rig.model(res_id, figure))
    for prefix, size in pairs(PORTRAIT_SIZES) do
      local picture = (kind == 2 and prefix == "draw_") and rig.picture(figure, size) or rig.portrait(figure, size)
      packer.bundle("private", ("textures/%s%d.ab"):format(prefix, res_id), { art.texture(prefix .. res_id, picture) })
    end
  end
end
