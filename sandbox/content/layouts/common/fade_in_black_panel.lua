return screen { image("img", "white", { fill = true, color = "#000000" }) }
