# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end tests of tablorum-cli play run the built tool.
if(TARGET tests_runtime)
  target_compile_definitions(tests_runtime PRIVATE TABLORUM_CLI="$<TARGET_FILE:tablorum-cli>")
  add_dependencies(tests_runtime tablorum-cli)
endif()
