-- The card of the second style, before its activity opens.
return part("period_act_yugao")
