-- A script that does not parse fails before it runs: exit 1 with the
-- file, the line and what is wrong.
-- expect exit: 1
-- expect stderr: syntax_error.lua:8: unexpected symbol near '='

Print("not reached")
local x =
= 2
