# What the Linux and the Windows builds' window-system tests share: the runner of the examples,
# the colour every example clears to and reads back, within one step of rounding, and the check
# of slot types and of the tables' names.
set(run_example sh ${CMAKE_CURRENT_LIST_DIR}/run_example.sh)
set(cleared "cleared to (63|64|65) (127|128|129) (190|191|192) 255")
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(check_types ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/headers/check_slot_types.py
    --cxx ${CMAKE_CXX_COMPILER} --nm ${CMAKE_NM})
# The slot table's front-coded names decode to the command table's, the registry's.
set(check_names ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/tables/check_names.py)
