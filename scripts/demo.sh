#!/usr/bin/env bash
# Installs what is needed, builds, makes the demo database when it is missing
# and starts Korvane on it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
bash scripts/build.sh

database=build/demo/demo.fdb
if [ ! -f "$database" ]; then
  mkdir -p build/demo
  mkdb=$(find build -name korvane_mkdb -type f -perm -u+x | head -n 1)
  if [ -n "$mkdb" ]; then
    "$mkdb" "$database" examples/demo.sql
  else
    { printf "CREATE DATABASE '%s' USER 'SYSDBA' DEFAULT CHARACTER SET WIN1250;\n" "$PWD/$database"
      cat examples/demo.sql; } | isql-fb -q
  fi
fi

# The embedded engine does not check the password; without one Korvane asks for a login.
export ISC_PASSWORD="${ISC_PASSWORD-masterkey}"
# A relative path: on Korvane's command line an argument that begins with "/" is a switch.
exec build/korvane "$database" "$@"
