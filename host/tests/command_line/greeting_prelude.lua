-- A prelude of the command line's cases: the script after it finds its global.
greeting = "from the prelude"
