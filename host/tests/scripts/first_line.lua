#!/usr/bin/env -S tessaline run
-- A first line starting with "#" is skipped, as the stand-alone Lua
-- interpreter skips it, and the line numbers of errors still hold.
-- expect exit: 1
-- expect stdout: after the first line
-- expect stderr: first_line.lua:8: on line eight
Print("after the first line")
error("on line eight")
