# SPDX-License-Identifier: GPL-3.0-or-later
# The replay tests run the built tablorum-cli: solve, then play the line.
if(TARGET tests_solver)
  target_compile_definitions(tests_solver PRIVATE TABLORUM_CLI="$<TARGET_FILE:tablorum-cli>")
  add_dependencies(tests_solver tablorum-cli)
endif()
