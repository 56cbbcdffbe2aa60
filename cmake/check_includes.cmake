# SPDX-License-Identifier: GPL-3.0-or-later
# The include scan of the layers (see cmake/layers.cmake), run as a script:
#
#   cmake -DLAYER=<name> -DALLOWED=<a;b;..> -DROOT=<src> -DLAYERS=<all folders>
#         [-DSTAMP=<file>] -P check_includes.cmake
#     scans src/<name>/ and touches STAMP when it is clean;
#   cmake -DTABLE=<name=a,b,..;...> -DROOT=<src> -DLAYERS=<all folders> -P ...
#     scans every folder of src/, each of which must be a declared layer.
#
# An #include is wrong when it names a header of a layer the file's layer may
# not use, an SDL header where SDL is not allowed, a path with "..", or a
# quoted header that is neither in a layer folder nor beside the file.

cmake_minimum_required(VERSION 3.25)

set(errors)

function(check_layer layer allowed)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.hpp ${ROOT}/${layer}/*.cpp
       ${ROOT}/${layer}/*.cc ${ROOT}/${layer}/*.inc)
  list(JOIN allowed ", " allowedText)
  foreach(f ${files})
    file(READ ${f} text)
    # One list item per line: protect what CMake lists would split on.
    string(REPLACE "\\" "/" text "${text}")
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    file(RELATIVE_PATH rel ${ROOT}/.. ${f})
    get_filename_component(here ${f} DIRECTORY)
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
        continue()
      endif()
      set(quote ${CMAKE_MATCH_1})
      set(path ${CMAKE_MATCH_2})
      if(quote STREQUAL "<")
        set(where "${rel}:${n}: #include <${path}>")
      else()
        set(where "${rel}:${n}: #include \"${path}\"")
      endif()
      string(REGEX MATCH "^[^/]*" first "${path}")
      get_filename_component(base "${path}" NAME)
      if(path MATCHES "(^|/)\\.\\.(/|$)")
        list(APPEND errors "${where}: a path out of its folder, name the header from src/")
      elseif(first MATCHES "^SDL" OR base MATCHES "^SDL")
        if(NOT "sdl" IN_LIST allowed)
          list(APPEND errors "${where}: an SDL header in layer ${layer}, which may use only ${allowedText}")
        endif()
      elseif(path MATCHES "/" AND first IN_LIST LAYERS)
        if(NOT first IN_LIST allowed)
          list(APPEND errors "${where}: a header of layer ${first}, and layer ${layer} may use only ${allowedText}")
        endif()
      elseif(quote STREQUAL "\"" AND NOT EXISTS ${here}/${path})
        list(APPEND errors "${where}: not a header of a layer nor one beside the file")
      endif()
    endforeach()
  endforeach()
  set(errors ${errors} PARENT_SCOPE)
endfunction()

if(DEFINED TABLE)
  set(declared)
  foreach(entry ${TABLE})
    string(REGEX MATCH "^[^=]*" layer "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" allowed "${entry}")
    string(REPLACE "," ";" allowed "${allowed}")
    list(APPEND declared ${layer})
    check_layer(${layer} "${allowed}")
  endforeach()
  foreach(folder ${LAYERS})
    if(NOT folder IN_LIST declared)
      list(APPEND errors "src/${folder}/: not a declared layer, declare it with tablorum_layer() (cmake/layers.cmake)")
    endif()
  endforeach()
else()
  check_layer(${LAYER} "${ALLOWED}")
endif()

if(errors)
  list(LENGTH errors count)
  list(JOIN errors "\n  " text)
  message(FATAL_ERROR "wrong includes (${count}); dependencies run one way, see docs/architecture.md:\n  ${text}")
endif()
if(DEFINED STAMP)
  file(TOUCH ${STAMP})
endif()
