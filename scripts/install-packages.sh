#!/usr/bin/env bash
# Installs the Debian packages that Korvane builds, runs and tests with.
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# The server tests start Firebird's server themselves; its package would also
# start its service, which fails the install where no service can run (a
# container). Debian's policy-rc.d refuses service starts during the install.
POLICY=/usr/sbin/policy-rc.d
if [ ! -e "$POLICY" ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$POLICY" >/dev/null
  $SUDO chmod 755 "$POLICY"
  trap '$SUDO rm -f "$POLICY"' EXIT
fi

$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y \
  g++ cmake make pkg-config qt6-base-dev libgtest-dev libbenchmark-dev \
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-server \
  xvfb xauth fonts-dejavu-core
