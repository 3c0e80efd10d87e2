-- The guides' pointer and the arrow tips: a darkening with a hole, the pointer's effect, the copy of the pointed
-- control, the dialog beside it with its character, and the tip's box with an arrow on each side.
local function dialog_clips()
  return plays(
    clip("guide_dialog_show", { tracks = {
      { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 0 }, { 0.2, 1 } } },
      { path = "", property = "scale", keys = { { 0, 0.8 }, { 0.2, 1.04 }, { 0.3, 1 } } } } }),
    clip("guide_dialog_hide", { tracks = {
      { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 1 }, { 0.4, 0 } } } } }))
end

return screen {
  -- The darkening: its shader draws the hole at a place of this square around the screen's centre.
  picture("bg", "guide_darkening", { at = "center", size = 4096, solid = true, active = false }),
  node("select_area", { at = "center", size = 10 }),
  node("effect", { size = 10 }),
  -- A guide's height lifts the dialog from the screen's bottom edge: from its centre, the highest ones left the screen.
  node("dialog1", { at = "bottom", size = { 760, 260 }, tap = true, active = false,
    node("item", { fill = true, with = { component "CanvasGroup", dialog_clips() },
      image("frame", "plate", { fill = { 170, 0, 0, 0 } }),
      picture("img_npc", "draw_11308", { at = "left", size = { 240, 260 } }),
      picture("img_npc2", "21010107", { at = "left", size = { 240, 260 }, active = false }),
      -- Clear of the character, whose picture reaches 240 into the dialog.
      text("text", "", { fill = { 250, 24, 30, 24 }, font = "body", align = "left", wrap = true }),
    }),
  }),
  node("dialog2", { size = { 760, 160 }, active = false,
    image("frame", "plate", { fill = true }),
    text("text", "", { fill = 24, font = "body", wrap = true }),
  }),
  node("box", { size = { 420, 120 }, active = false, with = { component("PosShakeAnim", { cycle = 1.2 }) },
    row("hbox", { fill = true, gap = 6,
      image("arrow_left", "round", { size = { 36, 36 }, color = "gold" }),
      image("content", "plate", { grow = true, h = 120, text("text", "", { fill = 16, font = "body", wrap = true }) }),
      image("arrow_right", "round", { size = { 36, 36 }, color = "gold" }),
    }),
    image("arrow_up", "round", { at = "top", pos = { 0, 24 }, size = { 36, 36 }, color = "gold" }),
    image("arrow_down", "round", { at = "bottom", pos = { 0, -24 }, size = { 36, 36 }, color = "gold" }),
  }),
  node("thumb", { size = 10, active = false }),
}
