-- Over the airship: its button opens the advert's tip; "invalid" greys it while no advert is loaded, and "times"
-- counts down to the next one. The code places the node at a point counted from the lower left.
return screen {
  node("", { at = "bottom_left", size = 0,
    image("btn", "round", { color = "#e0a63a", size = 96, at = "bottom", tap = true,
      image("icon", "mainui/ads_gift", { size = 64 }),
      image("invalid", "round", { color = "#30303099", size = 96, active = false }),
    }),
    text("times", "", { font = "small", color = "white", outline = true, at = "bottom", pos = { 0, -64 }, w = 420,
      active = false }),
  }),
}
