-- The stages of Starfall Eve, in the third style.
return part("period_act_tollgate", { title = "$period_act_starfall_stages" })
