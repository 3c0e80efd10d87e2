-- One side of a guild war's score: the guild's flag, its name and its score, aligned to its side.
-- part("gang_war_guild", { flag = "icon_gang_player", name = "player_name", score = "player_number", align = "left" }).
local o = options(..., "flag name score align")
return column { gap = 4, w = 300,
  image(o.flag, "img_gang_flag1", { size = { 90, 108 }, tap = true }),
  text(o.name, "", { w = 300, h = 40, font = "small", shrink = true, align = o.align }),
  text(o.score, "0", { w = 300, h = 48, font = "heading", color = "gold", align = o.align }),
}
