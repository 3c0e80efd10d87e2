-- The night behind a summon: a deep sky whose "content" takes the aura of the draw's best quality.
local o = options(..., "tint")
return screen {
  -- Solid, so that no press reaches home beneath the summon.
  image("bg", "white", { fill = true, color = o.tint, solid = true }),
  image("glow", "glow", { at = "center", size = 1500, color = "#3b2a7a80" }),
  node("content", { at = "center", size = 10 }),
}
