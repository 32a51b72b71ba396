#!/usr/bin/env bash
# Installs the Debian packages that Korvane builds, runs and tests with.
set -euo pipefail
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y \
  g++ cmake make pkg-config qt6-base-dev libgtest-dev libbenchmark-dev \
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils \
  xvfb xauth fonts-dejavu-core
