-- The festival's stages, in the first style.
return part("period_act_tollgate", { title = "$period_act_tollgate_stages" })
