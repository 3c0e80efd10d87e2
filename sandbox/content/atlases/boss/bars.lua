-- The bosses' health bars, one for each colour of the boss (0 has none), drawn as a fill over the track.
return require("elements").health_bars("img_boss_hp", 400, 36, 12, { 8, 5 }, 8, 0.35)
