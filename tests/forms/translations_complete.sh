#!/bin/bash
# The Spanish and English catalogues are complete and current: lupdate finds no text in the
# sources that a catalogue lacks, and lrelease finds no message unfinished or left untranslated.
# A catalogue after --partial holds only some texts, the ones a country spells otherwise and
# which the program lays over its language's catalogue: each of them must still be a text of
# the sources, and finished.
#   translations_complete.sh LUPDATE LRELEASE SOURCE-LIST TS-FILE... [--partial TS-FILE...]
# SOURCE-LIST names the translated sources, one a line.
set -uo pipefail
lupdate=$1 lrelease=$2 sources=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
partial=
for catalogue in "$@"; do
    if [[ "$catalogue" == --partial ]]; then
        partial=yes
        continue
    fi
    name=$(basename "$catalogue")
    cp "$catalogue" "$work/$name"
    if [[ -z "$partial" ]]; then
        updated=$("$lupdate" -no-obsolete -locations none -source-language pt_BR @"$sources" \
            -ts "$work/$name" 2>&1)
        echo "$updated"
        if ! grep -q "(0 new and" <<<"$updated" || grep -q "obsolete" <<<"$updated"; then
            echo "FAIL: $name differs from the sources' texts: build the target update_translations"
            failed=1
        fi
    else
        if ! "$lupdate" -locations none -source-language pt_BR @"$sources" -ts "$work/$name"; then
            echo "FAIL: lupdate could not read $name"
            failed=1
        elif grep -q 'type="vanished"\|type="obsolete"' "$work/$name"; then
            echo "FAIL: $name holds texts the sources no longer have:"
            grep -B2 'type="vanished"\|type="obsolete"' "$work/$name" | grep "<source>"
            failed=1
        fi
    fi
    released=$("$lrelease" "$catalogue" -qm "$work/${name%.ts}.qm" 2>&1)
    echo "$released"
    if ! grep -q "finished and 0 unfinished" <<<"$released" || grep -q "untranslated" <<<"$released"; then
        echo "FAIL: $name has messages without a finished translation"
        failed=1
    fi
done
exit $failed
