# SPDX-License-Identifier: GPL-3.0-or-later
# The generated pictures, fonts and sounds: read back with cairo's PNG reader
# and libvorbisfile, so the test shares no code with the generator.
if(TARGET tablorum_assets)
  pkg_check_modules(TABLORUM_ASSET_TEST_DEPS REQUIRED IMPORTED_TARGET cairo vorbisfile)
  tablorum_test_folder(assets PkgConfig::TABLORUM_ASSET_TEST_DEPS)
  add_dependencies(tests_assets tablorum_assets)
  target_compile_definitions(tests_assets PRIVATE
    TABLORUM_ASSETGEN="$<TARGET_FILE:tablorum-assetgen>"
    TABLORUM_FONT_DIR="${TABLORUM_FONT_DIR}")
endif()
