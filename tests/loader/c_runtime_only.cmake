# cmake -DNM=<nm> -DARCHIVE=<libglload.a> -P c_runtime_only.cmake
cmake_minimum_required(VERSION 3.25)
# Fails when the static library needs anything of the C++ runtime: a C program links it with the
# C compiler, which adds no libstdc++. Guarded function-local statics (__cxa_guard_*), exception
# handling (__gxx_personality_*, _Unwind_*, __cxa_*) and any C++ library name (mangled _Z...)
# would each need it. What the library needs is what its objects leave undefined and none of them
# defines; on 32-bit Windows every C name carries one more leading underscore.
execute_process(COMMAND ${NM} -P ${ARCHIVE} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} -P ${ARCHIVE} failed")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(defined)
set(undefined)
foreach(line IN LISTS lines)
    # POSIX format: name type [value [size]]; archive members end in ':' and have no type.
    if(NOT line MATCHES "^([^ ]+) ([A-Za-z])( |$)")
        continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(type ${CMAKE_MATCH_2})
    if(type STREQUAL "U")
        list(APPEND undefined ${name})
    elseif(NOT type MATCHES "^[wv]$") # a weak definition may be left to another library
        list(APPEND defined ${name})
    endif()
endforeach()
list(REMOVE_DUPLICATES undefined)
list(REMOVE_ITEM undefined ${defined})
if(NOT undefined)
    message(FATAL_ERROR "${ARCHIVE}: no undefined name found in ${NM}'s listing; is it an archive?")
endif()

set(cxx_runtime ${undefined})
list(FILTER cxx_runtime INCLUDE REGEX "^_?(_Z|__cxa_|__gxx_personality|_Unwind_|__dynamic_cast)")
if(cxx_runtime)
    list(JOIN cxx_runtime " " cxx_runtime)
    message(FATAL_ERROR "${ARCHIVE} needs the C++ runtime: ${cxx_runtime}")
endif()
list(JOIN undefined " " needs)
message(STATUS "${ARCHIVE} needs only: ${needs}")
