-- The card of the third style, before its activity opens.
return part("period_act_yugao")
