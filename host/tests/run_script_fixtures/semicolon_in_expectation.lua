-- Not a test of its own: run_script.cmake must find the whole expected text,
-- ";" included, and so fail here, where only its two halves are printed.
-- expect stdout: alpha; beta
print("alpha, beta")
