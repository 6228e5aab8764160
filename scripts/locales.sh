#!/usr/bin/env bash
# Generates the locales the window tests run in (Debian package: locales), so that the C library
# uses them as Qt does: a locale that is named but not generated leaves the C library in "C".
set -euo pipefail
wanted=(pt_BR.UTF-8 es_ES.UTF-8 en_US.UTF-8 de_CH.UTF-8)
missing=()
for name in "${wanted[@]}"; do
    # `locale -a` writes "pt_BR.utf8" for pt_BR.UTF-8.
    locale -a | grep -qx "${name%.UTF-8}.utf8" || missing+=("$name")
done
((${#missing[@]})) || exit 0
for name in "${missing[@]}"; do
    if ! grep -qx "$name UTF-8" /etc/locale.gen; then
        sed -i "s/^# *$name UTF-8\$/$name UTF-8/" /etc/locale.gen
        grep -qx "$name UTF-8" /etc/locale.gen || echo "$name UTF-8" >>/etc/locale.gen
    fi
done
echo "Generating locales: ${missing[*]}"
locale-gen >/dev/null
