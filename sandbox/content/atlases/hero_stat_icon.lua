-- Talents, by the `pic_id` of BufferBase.csv.
return { img_star1 = require("art").emoji("🌟", 96) }
