-- The bars of a boss's health by its colour (0 has none), which the world boss's and the guild's windows draw as a
-- clipped fill over the track.
return require("elements").health_bars("img_progress_arrtri", 420, 40, 14, { 10, 6 }, 9, 0.3)
