#!/usr/bin/env bash
# The hard-kill test: SIGKILL at 100 random moments of a scripted session, the save checked after
# each (see tools/kill_test.py --help). Default: the normal build's program, build/voskari.
#   bash tools/kill_test.sh [--kills N] [--seed S] [--binary PATH] [--work DIR]
exec python3 "$(dirname "$0")/kill_test.py" "$@"
