-- The achievements' pictures, by the `icon` of NormalAchieve.csv.
local art = require "art"

return { achieve_level = art.emoji("🎖️", 112), achieve_hero = art.emoji("🦸", 112), achieve_stage = art.emoji("🚩", 112),
  achieve_summon = art.emoji("🔮", 112) }
