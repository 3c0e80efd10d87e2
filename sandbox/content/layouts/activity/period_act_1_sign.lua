-- The festival's sign-in calendar, in the first style.
return part("period_act_sign", { title = "$period_act_sign_title" })
