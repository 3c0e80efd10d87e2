-- Behind the equipment summon screen and its cards: "content" holds the looping effect of a draw.
return screen { node("content", { fill = true }) }
