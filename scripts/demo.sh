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
  build/examples/korvane_mkdb "$database" examples/demo.sql
fi

# The embedded engine does not check the password; without one Korvane asks for a login.
export ISC_PASSWORD="${ISC_PASSWORD-masterkey}"
# A relative path: on Korvane's command line an argument that begins with "/" is a switch.
exec build/korvane "$database" "$@"
