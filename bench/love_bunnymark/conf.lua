-- The LÖVE side of the bunnymark: the same window as bench/bunnymark.cpp, vsync off.
function love.conf(t)
  t.identity = "tinytrips-bunnymark"
  t.window.title = "bunnymark (LÖVE)"
  t.window.width = 1280
  t.window.height = 720
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
