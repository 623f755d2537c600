# Sourced by the test scripts; each names itself in $test_name first.

# fail WHAT...: says on standard error what went wrong, after the test's name,
# and ends the test as failed.
fail() {
  echo "$test_name: $*" >&2
  exit 1
}

# skip WHY...: says why the test cannot run on this machine and ends it with
# status 77, which its SKIP_RETURN_CODE makes ctest count as skipped.
skip() {
  echo "$test_name: skipped: $*"
  exit 77
}

# need TOOL...: skips the test unless every TOOL is a command on the PATH.
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
}
