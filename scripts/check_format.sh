#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the tree is not formatted as .clang-format says, or
# a source file (C++, CMake, shell, make) lacks its licence line at the top.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(git ls-files '*.cpp' '*.h' | while read -r f; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"
done)
if [ -n "$bad" ]; then
  echo "Not formatted (run: make format):"
  echo "$bad"
  exit 1
fi
echo "format: every C++ file follows .clang-format"

# The licence line opens every source file (after a script's #! line).
unlicensed=$(git ls-files '*.cpp' '*.h' '*.cmake' '*.sh' '*CMakeLists.txt' Makefile .ci/run |
  while read -r f; do
    head -n 2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"
  done)
if [ -n "$unlicensed" ]; then
  echo "No 'SPDX-License-Identifier: GPL-3.0-or-later' line in the first two lines of:"
  echo "$unlicensed"
  exit 1
fi
echo "licence: every source file names GPL-3.0-or-later"
