# SPDX-License-Identifier: GPL-3.0-or-later
# The screens end to end, headless: the application started as the program
# starts it, driven by touches and keys, read back from the scene graph, the
# store's files and the rendered frames. Also the tablorum program itself.
if(TARGET tablorum_screens)
  tablorum_test_folder(screens tablorum_screens tablorum_game tablorum_solver)
  target_compile_definitions(tests_screens PRIVATE TABLORUM_GAME="$<TARGET_FILE:tablorum>"
                                                   TABLORUM_CLI="$<TARGET_FILE:tablorum-cli>")
  add_dependencies(tests_screens tablorum tablorum-cli tablorum_assets)
endif()
