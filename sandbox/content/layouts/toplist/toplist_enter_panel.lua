-- Over the town's lighthouse: the way to the leaderboards, whose cup takes a red dot while a board's reward waits.
-- The code places the node at a point counted from the lower left.
return screen {
  node("", { at = "bottom_left", size = 0,
    node("toplist_enter", { at = "bottom", size = { 150, 150 }, tap = true,
      image("bg", "round", { color = "#2a1f4acc", size = 120, at = "top" }),
      image("icon", "mainui/tiplist", { size = 96, at = "top", pos = { 0, -12 } }),
      text("Text", "$toplist_title", { font = "small", color = "white", outline = true, at = "bottom", w = 300 }),
    }),
  }),
}
