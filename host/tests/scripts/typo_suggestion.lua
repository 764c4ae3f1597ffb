-- A call of a name nothing defines ends the run with the nearest
-- registered name (lua/tests/lua_host_tests.cpp has the other cases).
-- expect exit: 1
-- expect stderr: typo_suggestion.lua:7: attempt to call a nil value (global 'ControlClik'); did you mean ControlClick?

local w = MacroWindow()
ControlClik(w, 1)
