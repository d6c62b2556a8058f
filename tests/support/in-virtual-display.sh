#!/bin/sh
# Runs a command under a virtual X display and exits with the command's own status. After a quick exit
# xvfb-run can fail to remove its temporary folder and exit 5 with a line of its own on standard error;
# that line is dropped and the command's status kept.
status_file=$(mktemp)
{ xvfb-run -a sh -c '"$@"; echo $? > "$0"' "$status_file" "$@" 2>&1 1>&3 |
    grep -v '^xvfb-run: error: problem while cleaning up temporary directory$' >&2; } 3>&1
status=$(cat "$status_file")
rm -f "$status_file"
exit "${status:-1}"
