-- Behind the summon screens and the cards: "content" holds the looping effect chosen by the best quality of a draw.
return screen { node("content", { fill = true }) }
