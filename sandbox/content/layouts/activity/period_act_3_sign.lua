-- The sign-in calendar of Starfall Eve, in the third style.
return part("period_act_sign", { title = "$period_act_starfall_sign_title" })
