-- The bubble of an activated star-sign point: its bonus, flush left.
return part("tip_bubble", { width = 560, title = "left" })
