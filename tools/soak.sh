#!/usr/bin/env bash
# The soak: the ASan + UBSan build plays an hour (see tools/soak.py --help). Default: the test
# suite's sanitizer build, build-asan/voskari (bash tools/test.sh makes it).
#   bash tools/soak.sh [--minutes N] [--realtime] [--binary PATH] [--work DIR]
exec python3 "$(dirname "$0")/soak.py" "$@"
