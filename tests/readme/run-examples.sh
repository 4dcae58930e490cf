#!/usr/bin/env bash
# Runs every shell example of a Markdown file or of a man page, so that none can drift from the
# programs. Arguments: the Markdown file or man page (NAME.1), the build tree.
#
# An example is a fenced block tagged sh, bash, console or nothing that runs calderix or
# calderix-calc (a command word, bare or with a path such as build/calderix-calc). Where its
# lines begin with "$ ", those lines (and the lines their trailing "\" continues) are the
# commands and every other line is output shown; otherwise the whole block is the commands.
# Comments on the lines right after the closing fence say what to check:
#   <!-- expect: TEXT -->   text that a line of the output (standard output and error) must
#                           hold; as many as wanted
#   <!-- status: N -->      the exit status (0 when not given)
# Every output line shown must be a line of the output too (blanks at its ends aside), and an
# example must check at least one line.
# "<!-- not run -->" on the line right before the opening fence leaves a block out.
#
# A man page's example is its EXAMPLES section's .nf/.fi block, run whole as one example with
# the roff escapes undone; '.\" expect: TEXT' and '.\" status: N' lines after .fi say what to
# check, as the comments above do.
#
# Each example runs under bash -e -o pipefail in a scratch folder of its own, with a link "build"
# to the build tree, as from the checkout's root after scripts/run. The built programs are not
# put on PATH: an example runs them as a reader would, by a path or after saying how.
set -uo pipefail
markdown=$1 build=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

trim() {
    local text=$1
    text=${text#"${text%%[![:space:]]*}"}
    printf '%s' "${text%"${text##*[![:space:]]}"}"
}

if [[ $markdown == *.1 ]]; then
    # The man page's examples as one Markdown block, with its checks as comments after it.
    mapfile -t lines < <(awk '
        /^\.SH / { examples = ($2 == "EXAMPLES") }
        !examples { next }
        /^\.nf/ { print "```sh"; block = 1; next }
        /^\.fi/ { print "```"; block = 0; next }
        block { gsub(/\\\\/, "\001"); gsub(/\\-/, "-"); gsub(/\001/, "\\"); print; next }
        /^\.\\" (expect|status): / { sub(/^\.\\" /, ""); print "<!-- " $0 " -->" }
    ' "$markdown")
else
    mapfile -t lines <"$markdown"
fi
runs_program='(^|[|;&(]|&&|\|\|)[[:space:]]*([^[:space:]|;&()]*/)?calderix(-calc)?([[:space:]]|$)'
examples=0 failures=0
i=0
while ((i < ${#lines[@]})); do
    fence=${lines[i]}
    ((i += 1))
    [[ $fence =~ ^\`\`\`(sh|bash|console)?[[:space:]]*$ ]] || {
        # Another language's block is skipped whole, so that its lines never read as fences.
        if [[ $fence =~ ^\`\`\` ]]; then
            while ((i < ${#lines[@]})) && [[ ${lines[i]} != '```' ]]; do ((i += 1)); done
            ((i += 1))
        fi
        continue
    }
    start=$i
    skipped=false
    ((start >= 2)) && [[ $(trim "${lines[start - 2]}") == '<!-- not run -->' ]] && skipped=true
    block=()
    while ((i < ${#lines[@]})) && [[ ${lines[i]} != '```' ]]; do
        block+=("${lines[i]}")
        ((i += 1))
    done
    ((i += 1))
    expected=() shown=() status=0
    while ((i < ${#lines[@]})) && [[ ${lines[i]} =~ ^\<!--\ (expect|status):\ (.*)\ --\>$ ]]; do
        if [[ ${BASH_REMATCH[1]} == expect ]]; then
            expected+=("$(trim "${BASH_REMATCH[2]}")")
        else
            status=${BASH_REMATCH[2]}
        fi
        ((i += 1))
    done

    prompted=false
    for line in "${block[@]}"; do [[ $line == '$ '* ]] && prompted=true; done
    commands='' continued=false
    for line in "${block[@]}"; do
        if ! $prompted || $continued; then
            commands+="$line"$'\n'
        elif [[ $line == '$ '* ]]; then
            commands+="${line#'$ '}"$'\n'
        else
            [ -n "$(trim "$line")" ] && shown+=("$(trim "$line")")
            continue
        fi
        [[ $line == *'\' ]] && continued=true || continued=false
    done
    $skipped && continue
    grep -Eq "$runs_program" <<<"${commands//$'\\\n'/ }" || continue

    ((examples += 1))
    where="$markdown:$start"
    if [ $((${#expected[@]} + ${#shown[@]})) -eq 0 ]; then
        echo "FAIL $where: the example checks no line (show its output or add <!-- expect: ... -->)"
        ((failures += 1))
        continue
    fi
    dir="$scratch/example-$start"
    mkdir "$dir" && ln -s "$build" "$dir/build"
    output=$(cd "$dir" && bash -e -o pipefail -c "$commands" 2>&1 </dev/null)
    got=$?
    problems=()
    [ "$got" -eq "$status" ] || problems+=("exit status $got, not $status")
    mapfile -t produced < <(while IFS= read -r line; do trim "$line"; echo; done <<<"$output")
    for want in "${shown[@]}"; do
        found=false
        for line in "${produced[@]}"; do [[ $line == "$want" ]] && found=true && break; done
        $found || problems+=("no line \"$want\"")
    done
    for want in "${expected[@]}"; do
        found=false
        for line in "${produced[@]}"; do [[ $line == *"$want"* ]] && found=true && break; done
        $found || problems+=("no line holds \"$want\"")
    done
    if [ ${#problems[@]} -eq 0 ]; then
        echo "ok   $where"
    else
        ((failures += 1))
        printf 'FAIL %s: %s\n' "$where" "$(IFS=';'; echo "${problems[*]}")"
        printf '%s' "$commands" | sed 's/^/    $ /'
        printf '%s\n' "$output" | sed 's/^/    > /'
    fi
done

echo "$examples examples, $failures failed"
[ "$examples" -gt 0 ] && [ "$failures" -eq 0 ]
