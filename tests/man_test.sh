#!/bin/sh
# Renders a manual page with every groff warning on; any warning fails, and
# so does a page that does not show the project's version.
#   man_test.sh GROFF PAGE VERSION
set -u
groff=$1 page=$2 version=$3
warnings=$("$groff" -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings"
  exit 1
fi
text=$("$groff" -man -Tascii -P-cbou "$page")
case $text in
  *"$version"*) ;;
  *) echo "$page does not show the version $version"; exit 1 ;;
esac
