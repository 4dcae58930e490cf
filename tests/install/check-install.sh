#!/usr/bin/env bash
# The desktop files validate, and an installed program started from another folder finds the
# installed table. Arguments: the build tree, the configured desktop entry, the metainfo file.
set -euo pipefail
build=$1 desktop=$2 metainfo=$3

hints=$(desktop-file-validate --no-warn-deprecated "$desktop" 2>&1 || true)
if [ -n "$hints" ]; then
    echo "desktop-file-validate: $hints"
    exit 1
fi
appstreamcli validate --no-net "$metainfo"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/calderix bin/calderix-calc share/calderix/BINPSTM.BIN share/man/man1/calderix.1 \
    share/applications/org.calderix.Calderix.desktop \
    share/metainfo/org.calderix.Calderix.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.calderix.Calderix.svg \
    share/doc/calderix/README.md share/doc/calderix/model.md; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
# The copies a build tree keeps beside its programs stay there.
[ ! -e "$prefix/bin/BINPSTM.BIN" ] || { echo "a table was installed beside the programs"; exit 1; }
help=$(cd / && env -u DISPLAY "$prefix/bin/calderix" --help)
grep -qF "Table in use: $prefix/share/calderix/BINPSTM.BIN" <<<"$help" \
    || { echo "the installed program did not find the installed table:"; echo "$help"; exit 1; }
# The command-line calculator looks for the table the same way.
(cd / && "$prefix/bin/calderix-calc" table --units si --temperature 100 >/dev/null) \
    || { echo "the installed calderix-calc did not find the installed table"; exit 1; }
echo "installed programs find $prefix/share/calderix/BINPSTM.BIN"
