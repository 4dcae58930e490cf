#!/usr/bin/env bash
# Every tool the launcher opens is named, by its window's title, in each text that says what the
# program does: the titles are read from the launcher's own table of tools.
# Arguments: the launcher's table (ui/ToolWindows.cpp), then the texts to check.
set -uo pipefail
table=$1
shift
mapfile -t titles < <(sed -n 's/^[[:space:]]*{\?\.title = "\([^"]*\)",.*/\1/p' "$table")
if [ ${#titles[@]} -lt 5 ]; then
    echo "read ${#titles[@]} titles from $table: its layout changed, update this test"
    exit 1
fi
failures=0
for file in "$@"; do
    # Lower case, one space for any run of blanks or line ends, and the man page's "\-" as "-".
    text=$(sed 's/\\-/-/g' "$file" | tr '[:upper:]' '[:lower:]' | tr -s '[:space:]' ' ')
    for title in "${titles[@]}"; do
        want=$(tr '[:upper:]' '[:lower:]' <<<"$title")
        if [[ $text != *"$want"* ]]; then
            echo "FAIL $file does not name \"$title\""
            ((failures += 1))
        fi
    done
done
echo "${#titles[@]} tools (${titles[*]}) checked in $# files, $failures missing"
[ "$failures" -eq 0 ]
