#!/usr/bin/env bash
# Builds (once) what the Windows build needs from outside the project and
# prints the install prefixes: wxWidgets on the first line, GoogleTest on
# the second, libtidy and hunspell on the third, PCRE2 on the fourth.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wx=$("$here/build-wx.sh" | tail -n1)
gtest=$("$here/build-gtest.sh" | tail -n1)
checklibs=$("$here/build-check-libs.sh" | tail -n1)
pcre2=$("$here/build-pcre2.sh" | tail -n1)
echo "$wx"
echo "$gtest"
echo "$checklibs"
echo "$pcre2"
