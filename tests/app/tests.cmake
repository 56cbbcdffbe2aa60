# SPDX-License-Identifier: GPL-3.0-or-later
# tablorum-cli's catalogue and table commands, end to end, and its checks in process.
tablorum_test_folder(app tablorum_cli_commands)
if(TARGET tests_app)
  target_compile_definitions(tests_app PRIVATE TABLORUM_CLI="$<TARGET_FILE:tablorum-cli>")
  add_dependencies(tests_app tablorum-cli)
endif()
