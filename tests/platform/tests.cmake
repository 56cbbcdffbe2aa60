# SPDX-License-Identifier: GPL-3.0-or-later
tablorum_test_folder(platform tablorum_platform)
# platform_demo says how it is used instead of writing a picture named --help.
if(TARGET platform_demo)
  add_test(NAME platform_demo_help COMMAND platform_demo --help)
  set_tests_properties(platform_demo_help PROPERTIES PASS_REGULAR_EXPRESSION "^usage: platform_demo OUT.png")
endif()
