// SPDX-License-Identifier: GPL-3.0-or-later
// What both programs print after their version for --version.
#pragma once

#define TABLORUM_LICENCE_LINES                                                        \
  "Copyright (C) 2027 the Tablorum developers\n"                                      \
  "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n" \
  "This is free software: you are free to change and redistribute it.\n"              \
  "There is NO WARRANTY, to the extent permitted by law.\n"
