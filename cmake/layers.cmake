# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the game and the one direction their dependencies run in.
#
#   tablorum_layer(<name> [<lower layer>...] [LIBS <library>...] [PROGRAMS])
#
# declares the layer in src/<name>/: the static library tablorum_<name> built
# from its .cpp files (an interface library while it has none, or when the
# folder holds PROGRAMS, which link it), linked with the lower layers it may
# use and with LIBS. The layer's include root holds
# src/<name> alone, and each library passes on only its own root, so a file
# reaches the headers of its own layer and of the layers below it
# (transitively) and nothing else: a higher layer's header does not compile.
# The lower layer `sdl` stands for SDL2; only `platform` names it, so it is
# reachable from the layers above platform and from no other.
#
# Every layer's library also depends on a scan of its #include lines
# (cmake/check_includes.cmake), run whenever one of its files changes: it
# fails the build on a header of a layer the layer may not use, on SDL where
# SDL is not allowed, and on a path that climbs out of a folder with "..".
# ctest runs the same scan over the whole tree (test `layer_includes`).
#
# Lower layers are declared first: a layer's allowed set is computed from
# theirs.

set(TABLORUM_LAYER_ROOTS ${PROJECT_BINARY_DIR}/layers)
set(TABLORUM_INCLUDE_CHECK ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
set_property(GLOBAL PROPERTY TABLORUM_LAYERS "")
set_property(GLOBAL PROPERTY TABLORUM_LAYER_ALLOWED_sdl "")

function(tablorum_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PROGRAMS" "" "LIBS")
  set(dir ${PROJECT_SOURCE_DIR}/src/${name})
  set(lower ${arg_UNPARSED_ARGUMENTS})

  # Everything this layer may include: itself, its lower layers and theirs.
  set(allowed ${name})
  set(links)
  foreach(l ${lower})
    get_property(known GLOBAL PROPERTY TABLORUM_LAYER_ALLOWED_${l} SET)
    if(NOT known)
      message(FATAL_ERROR "layer ${name}: lower layer '${l}' is not declared yet")
    endif()
    get_property(theirs GLOBAL PROPERTY TABLORUM_LAYER_ALLOWED_${l})
    list(APPEND allowed ${l} ${theirs})
    if(l STREQUAL "sdl")
      list(APPEND links PkgConfig::TABLORUM_SDL)
    else()
      list(APPEND links tablorum_${l})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY TABLORUM_LAYER_ALLOWED_${name} ${allowed})
  set_property(GLOBAL APPEND PROPERTY TABLORUM_LAYERS ${name})

  # The include root: <build>/layers/<name>/<name> -> src/<name>.
  set(root ${TABLORUM_LAYER_ROOTS}/${name})
  file(MAKE_DIRECTORY ${root})
  set(target_dir "")
  if(IS_SYMLINK ${root}/${name})
    file(READ_SYMLINK ${root}/${name} target_dir)
  endif()
  if(NOT target_dir STREQUAL dir)
    file(REMOVE ${root}/${name})
    file(CREATE_LINK ${dir} ${root}/${name} SYMBOLIC)
  endif()

  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(target tablorum_${name})
  if(srcs AND NOT arg_PROGRAMS)
    add_library(${target} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${root})
  if(links OR arg_LIBS)
    target_link_libraries(${target} ${scope} ${links} ${arg_LIBS})
  endif()

  # The scan of this layer's includes, before any of its files compiles.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  set(stamp ${PROJECT_BINARY_DIR}/layers/${name}.includes-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} "-DALLOWED=${allowed}" -DROOT=${PROJECT_SOURCE_DIR}/src
            "-DLAYERS=${TABLORUM_KNOWN_LAYERS}" -DSTAMP=${stamp} -P ${TABLORUM_INCLUDE_CHECK}
    DEPENDS ${files} ${TABLORUM_INCLUDE_CHECK} ${PROJECT_SOURCE_DIR}/cmake/layers.cmake
    COMMENT "Checking the includes of layer ${name}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# Every folder name of src/: an include naming one of them is an include of
# that layer, whether or not the layer is built yet.
file(GLOB _layer_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/src/*)
set(TABLORUM_KNOWN_LAYERS)
foreach(d ${_layer_dirs})
  if(IS_DIRECTORY ${d})
    get_filename_component(n ${d} NAME)
    list(APPEND TABLORUM_KNOWN_LAYERS ${n})
  endif()
endforeach()

# Run after every layer is declared: the whole tree in one scan, as a test.
function(tablorum_layer_test)
  get_property(layers GLOBAL PROPERTY TABLORUM_LAYERS)
  set(table)
  foreach(l ${layers})
    get_property(allowed GLOBAL PROPERTY TABLORUM_LAYER_ALLOWED_${l})
    string(REPLACE ";" "," allowed "${allowed}")
    list(APPEND table "${l}=${allowed}")
  endforeach()
  add_test(NAME layer_includes
           COMMAND ${CMAKE_COMMAND} "-DTABLE=${table}" -DROOT=${PROJECT_SOURCE_DIR}/src
                   "-DLAYERS=${TABLORUM_KNOWN_LAYERS}" -P ${TABLORUM_INCLUDE_CHECK})
endfunction()

# The older form, tablorum_library(tablorum_<name> <name> <dependency>...):
# dependencies named tablorum_<layer> are lower layers, the rest libraries.
function(tablorum_library target name)
  set(lower)
  set(libs)
  foreach(d ${ARGN})
    if(d MATCHES "^tablorum_(.*)$")
      list(APPEND lower ${CMAKE_MATCH_1})
    else()
      list(APPEND libs ${d})
    endif()
  endforeach()
  tablorum_layer(${name} ${lower} LIBS ${libs})
endfunction()
