-- An option `tessaline run` does not know is a usage error: exit 2 and the
-- command's usage on standard error.
-- run options: --frobnicate
-- expect exit: 2
-- expect stderr: --frobnicate
-- expect stderr: Usage:
-- expect stderr: --transcript

Print("not reached")
