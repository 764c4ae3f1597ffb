Print("from stdin", ...)
