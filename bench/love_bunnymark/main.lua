-- Bunnymark for LÖVE 11.4, the same program as bench/bunnymark.cpp: N sprites of one 32x32
-- (or SIZE x SIZE) texture bouncing in a 1280x720 window, 60 frames of warm-up, then `frames`
-- measured. Its loop is LÖVE's own without the 1 ms sleep a frame, as ours has none.
--   love bench/love_bunnymark N [frames [SIZE]]   prints "love-bunnymark N <ms per frame>"
local W, H, GRAVITY = 1280, 720, 0.5
local count, frames, size = 1000, 300, 32
local image
local x, y, vx, vy = {}, {}, {}, {}
local seed = 1
local frame, started = 0, 0

-- The same generator as the C++ side (a 32-bit LCG), so both programs move alike.
local function random()
  seed = (seed * 1664525 + 1013904223) % 4294967296
  return math.floor(seed / 256) / 16777216
end

function love.load(args)
  count = tonumber(args[1]) or count
  frames = tonumber(args[2]) or frames
  size = tonumber(args[3]) or size
  local data = love.image.newImageData(size, size)
  for py = 0, size - 1 do
    for px = 0, size - 1 do
      local dx, dy = px - 15.5, py - 17.5
      local d = dx * dx + dy * dy
      if size < 32 then
        data:setPixel(px, py, 0xf4 / 255, 0xf0 / 255, 0xec / 255, 1)
      elseif d < 196 then
        if d < 144 then data:setPixel(px, py, 0xf4 / 255, 0xf0 / 255, 0xec / 255, 1)
        else data:setPixel(px, py, 0x8a / 255, 0x6f / 255, 0x5c / 255, 1) end
      end
      if (px == 10 or px == 11 or px == 20 or px == 21) and py < 8 then
        data:setPixel(px, py, 0xf4 / 255, 0xf0 / 255, 0xec / 255, 1)
      end
    end
  end
  image = love.graphics.newImage(data)
  image:setFilter("linear", "linear")
  for i = 1, count do
    x[i] = random() * W
    y[i] = random() * H
    vx[i] = random() * 10
    vy[i] = random() * 10 - 5
  end
end

function love.update()
  for i = 1, count do
    x[i] = x[i] + vx[i]
    y[i] = y[i] + vy[i]
    vy[i] = vy[i] + GRAVITY
    if x[i] > W then vx[i] = -vx[i]; x[i] = W end
    if x[i] < 0 then vx[i] = -vx[i]; x[i] = 0 end
    if y[i] > H then
      vy[i] = vy[i] * -0.85
      y[i] = H
      if random() > 0.5 then vy[i] = vy[i] - random() * 6 end
    end
    if y[i] < 0 then vy[i] = 0; y[i] = 0 end
  end
  frame = frame + 1
  if frame == 60 then started = love.timer.getTime() end
  if frame == 60 + frames then
    local ms = (love.timer.getTime() - started) * 1000 / frames
    io.write(string.format("love-bunnymark %d %.3f ms per frame\n", count, ms))
    io.flush()
    love.event.quit()
  end
end

function love.draw()
  love.graphics.clear(0, 0, 0)
  for i = 1, count do
    -- Centred like our sprites (pivot in the middle).
    love.graphics.draw(image, x[i], y[i], 0, 1, 1, size / 2, size / 2)
  end
end

-- LÖVE's default loop, less its love.timer.sleep(0.001) at the end of every frame.
function love.run()
  if love.load then love.load(love.arg.parseGameArguments(arg), arg) end
  if love.timer then love.timer.step() end
  return function()
    love.event.pump()
    for name, a, b, c, d, e, f in love.event.poll() do
      if name == "quit" then return a or 0 end
      love.handlers[name](a, b, c, d, e, f)
    end
    local dt = love.timer and love.timer.step() or 0
    if love.update then love.update(dt) end
    if love.graphics and love.graphics.isActive() then
      love.graphics.origin()
      love.graphics.clear(love.graphics.getBackgroundColor())
      if love.draw then love.draw() end
      love.graphics.present()
    end
  end
end
