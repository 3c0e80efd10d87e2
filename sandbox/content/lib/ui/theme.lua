-- The look that all windows share: gold on midnight blue. Lengths are units of a screen of 1080 x 1920.
return {
  colors = {
    text = "#f3ecdc", dim = "#a9b0d2", gold = "#ffd76e", white = "#ffffff", ink = "#140f24",
    red = "#ff6b5e", green = "#86e06a", blue = "#6cc4ff", purple = "#cf94ff",
    shade = "#05030fb8",
  },
  font = { small = 28, body = 38, button = 40, heading = 46, title = 52, huge = 80 },
  gap = 20,
  -- Light face, dark face, and the lip and outline, of buttons and bars.
  tones = {
    gold = { "#ffdc72", "#e88a1c", "#6e3408" },
    blue = { "#6fb4ff", "#2f5fd0", "#142766" },
    green = { "#a4e866", "#35a03c", "#134a1d" },
    red = { "#ff8a72", "#cb2e38", "#5c0f1c" },
    purple = { "#d3a0ff", "#7f3fd6", "#351566" },
    grey = { "#a3a6b4", "#696c7c", "#2e303c" },
  },
}
