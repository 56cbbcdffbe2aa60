# SPDX-License-Identifier: GPL-3.0-or-later
# The table on screen, headless, with the generated pictures and fonts.
if(TARGET tablorum_view)
  tablorum_test_folder(view tablorum_view)
  if(TARGET tablorum_assets)
    add_dependencies(tests_view tablorum_assets)
  endif()
endif()
