-- The rune tab alone, as the role window holds it.
return screen { image("bg", "plate", { fill = true }), node("content", { fill = 40, part("rune_tab", {}) }) }
