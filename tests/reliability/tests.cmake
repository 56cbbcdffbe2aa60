# SPDX-License-Identifier: GPL-3.0-or-later
# Damaged files, saves cut short by a kill, and tablorum-cli show. A sample
# runs with the other tests; TABLORUM_RELIABILITY=full (make check-reliability)
# runs the whole sweep and the long kill loop.
tablorum_test_folder(reliability tablorum_runtime)
if(TARGET tests_reliability)
  target_compile_definitions(tests_reliability PRIVATE TABLORUM_CLI="$<TARGET_FILE:tablorum-cli>")
  add_dependencies(tests_reliability tablorum-cli)
endif()
# The kill-during-play loop runs the game itself.
if(TARGET tests_reliability AND TARGET tablorum)
  target_compile_definitions(tests_reliability PRIVATE TABLORUM_GAME="$<TARGET_FILE:tablorum>")
  add_dependencies(tests_reliability tablorum tablorum_assets)
endif()
