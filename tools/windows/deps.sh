#!/usr/bin/env bash
# Builds (once) what the Windows build needs from outside the project and
# prints the two install prefixes: wxWidgets on the first line, GoogleTest
# on the second.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wx=$("$here/build-wx.sh" | tail -n1)
gtest=$("$here/build-gtest.sh" | tail -n1)
echo "$wx"
echo "$gtest"
