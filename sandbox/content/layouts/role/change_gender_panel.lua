-- The first choice of gender and name, with a random name to start from. It has no close: the story that opens it
-- goes on with the name chosen. A long hold of its title opens the developers' console.
return dialog { title = "$gender_title", title_tap = true, close = false, w = 900,
  tabs("select_list", { w = "wide", h = 120,
    tab("item_male", "$gender_male", { on = true }),
    tab("item_female", "$gender_female"),
  }),
  input("input", "$rename_hint", { limit = 14 }),
  button("btn_sure", "$btn_ok", { w = 360 }),
}
