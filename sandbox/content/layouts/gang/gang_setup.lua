-- The guild's settings: its badge, name, language, the grade asked of applicants and the join rule, saved together.
local function stepper(name, less, more)
  return row("input_bar", { gap = 16,
    button(less, "-", { style = "blue", size = 76 }),
    node("num_input", { size = { 380, 70 }, image("bg", "well", { fill = true }),
      text("text", "", { fill = 8, font = "small" }) }),
    button(more, "+", { style = "blue", size = 76 }),
  })
end

local badge = image("badge", "common/img_gang_flag1", { size = { 120, 144 }, tap = true })

return dialog { title = "$gang_setup_title", close = "btn_exit", w = 940, atlases = { "common" },
  node("info1", { w = "wide", h = 200,
    list("rect_list", { view = "scroll_rect", horizontal = true, select = true, fill = true, badge }) }),
  row("info2", { gap = 16, text("label", "$gang_setup_name", { w = 200, align = "left", color = "dim" }),
    input("name_input", "$gang_create_name_hint", { w = 520, limit = 10 }) }),
  row("info3", { gap = 16, text("label", "$gang_setup_language", { w = 200, align = "left", color = "dim" }),
    stepper("info3", "btn_dellang", "btn_addlang") }),
  row("info4", { gap = 16, text("label", "$gang_setup_grade", { w = 200, align = "left", color = "dim" }),
    stepper("info4", "btn_dellevel", "btn_addlevel") }),
  row("info5", { gap = 16, text("label", "$gang_setup_join", { w = 200, align = "left", color = "dim" }),
    button("btn_deljoin", "-", { style = "blue", size = 76 }),
    node("input_bar", { size = { 380, 70 },
      node("num_input", { fill = true, image("bg", "well", { fill = true }), text("text", "", { fill = 8, font = "small" }) }) }),
    button("btn_addjoin", "+", { style = "blue", size = 76 }),
  }),
  button("btn_ok", "$gang_setup_save", { style = "green" }),
}
