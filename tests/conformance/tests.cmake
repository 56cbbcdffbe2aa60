# SPDX-License-Identifier: GPL-3.0-or-later
# The fact-sheet conformance checker: every written record's tables held
# against the rules of its game. The sheet lies beside the checkout by
# default; configure with -DTABLORUM_FACT_SHEET=PATH (or set the variable of
# that name in the environment of a run) to read another.
set(TABLORUM_FACT_SHEET "${PROJECT_SOURCE_DIR}/../shared/catalogue-facts.md"
    CACHE FILEPATH "The catalogue fact sheet the conformance checker reads")
tablorum_test_folder(conformance tablorum_solver tablorum_runtime)
if(TARGET tests_conformance)
  target_compile_definitions(tests_conformance PRIVATE TABLORUM_FACT_SHEET="${TABLORUM_FACT_SHEET}")
endif()
