#!/bin/sh
# Runs COMMAND... as a test, or skips it (status 77) where TOOL, the program
# it checks with, is not installed.
#
#   run_if_installed.sh TOOL COMMAND...
set -eu
. "$(dirname "$0")/fail_and_skip.sh"

test_name=$1
need "$1"
shift
exec "$@"
