-- The Park-Miller generator, so that a battle follows from its seeds.
Random = {}
Random.__index = Random

local MULTIPLIER, MODULUS = 16807, 2147483647

function Random.new(seed) return setmetatable({ state = (seed - 1) % (MODULUS - 1) + 1 }, Random) end

function Random:range(low, high)
  self.state = self.state * MULTIPLIER % MODULUS
  return low + self.state % (high - low + 1)
end

function Random:pick(list) return list[self:range(1, #list)] end
