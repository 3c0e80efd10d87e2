-- The chances of an equipment pool by quality, legendary pieces after the others, and its extra tips.
return part("summon_ratio")
