-- Every panel loads this atlas.
return { blank = require("art").svg(4, 4, "") }
