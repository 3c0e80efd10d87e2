-- The head's three parts: the portrait, the frame and the pin, one tab each. A chosen item shows its tick.
local function choice(name, children)
  return node(name, { size = { 190, 190 }, tap = true, children })
end

local head = choice("headitem", { picture("icon", "head_11101", { fill = 16 }) })
local face = {
  image("bg", "cell", { fill = true }),
  picture("icon", "head_11101", { fill = 22 }),
  image("border", "common2/bg_head_man", { fill = 6 }),
  image("icon_pin", "common2/blank", { at = "top_right", size = 64, pos = { -4, -4 }, active = false }),
}

local function tab_view(name, item, active)
  return node(name, { fill = true, active = active,
    -- Four a row within the dialog's list, some 820 wide.
    list("content", { fill = true, columns = 4, cell = { 190, 190 }, gap = 16, select = true, item }) })
end

return dialog { title = "$head_title", close = "btn_exit", w = 980,
  tabs("menulist", { w = "wide", h = 100,
    tab("menu_head", "$head_tab_head", { on = true }),
    tab("menu_headframe", "$head_tab_frame"),
    tab("menu_pin", "$head_tab_pin"),
  }),
  node("content", { w = "wide", h = 980, with = { component("ViewStack", { toggleGroup = ref "menulist" }) },
    tab_view("menu_head", head, true),
    tab_view("menu_headframe", choice("frameitem", face), false),
    tab_view("menu_pin", choice("pinitem", face), false),
  }),
}
