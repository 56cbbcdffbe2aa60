# SPDX-License-Identifier: GPL-3.0-or-later
# Whole games played through the pointer handlers, frame by frame, by the
# game runtime: a featured game won, and the torture test of every record.
tablorum_test_folder(play tablorum_runtime)
# The taps of tablorum-cli play run the built tool.
if(TARGET tests_play)
  target_compile_definitions(tests_play PRIVATE TABLORUM_CLI="$<TARGET_FILE:tablorum-cli>")
  add_dependencies(tests_play tablorum-cli)
endif()
