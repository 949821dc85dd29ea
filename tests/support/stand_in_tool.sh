#!/bin/sh
# Stands in for a system program (apt-get, dnf, systemd-run, pkexec) in tests. Copied into a
# test's folder under the program's name, it records how it was started beside itself:
#   <name>.argv   the arguments, $0 first, each ended by a NUL byte
#   <name>.env    the environment, each variable ended by a NUL byte
#   <name>.stdin  everything it read from its standard input
# then runs <name>.hook with sh when the test put one there, and ends as <name>.exit says:
# a number is the exit code, "crash" kills it with SIGSEGV; no file means 0.
dir=$(dirname "$0")
name=$(basename "$0")
out="$dir/$name"
printf '%s\0' "$0" "$@" > "$out.argv.part"
env -0 > "$out.env.part"
cat > "$out.stdin.part"
mv "$out.env.part" "$out.env"
mv "$out.stdin.part" "$out.stdin"
if [ -f "$out.hook" ]; then
  sh "$out.hook"
fi
# Last, so that a test waiting for it sees the rest complete.
mv "$out.argv.part" "$out.argv"
code=0
if [ -f "$out.exit" ]; then
  code=$(cat "$out.exit")
fi
if [ "$code" = "crash" ]; then
  kill -SEGV $$
fi
exit "$code"
