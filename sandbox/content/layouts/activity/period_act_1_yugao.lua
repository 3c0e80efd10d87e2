-- The card of the first style, before its activity opens.
return part("period_act_yugao")
