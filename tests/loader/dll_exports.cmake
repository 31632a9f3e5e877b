# cmake -DOBJDUMP=<objdump> -DDLL=<libglload.dll> -P dll_exports.cmake
cmake_minimum_required(VERSION 3.25)
# Fails unless the DLL exports the loader's interface and nothing but gl_ names: no C++ symbol
# of the implementation, nothing of the statically linked runtime.
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed")
endif()

string(FIND "${dump}" "[Ordinal/Name Pointer] Table" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${DLL} has no export name table")
endif()
string(SUBSTRING "${dump}" ${start} -1 table)
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [^\n]+" entries "${table}")
set(names)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\n\t\\[ *[0-9]+\\] " "" name "${entry}")
    list(APPEND names ${name})
endforeach()

set(foreign ${names})
list(FILTER foreign EXCLUDE REGEX "^gl_")
if(foreign)
    message(FATAL_ERROR "${DLL} exports names outside the gl_ interface: ${foreign}")
endif()
foreach(wanted gl_load gl_load_user gl_detect_version gl_wgl_get_proc_address gl_has_3_3
        gl_has_KHR_debug gl_load_group_1_0 gl_slot_glClear gl_slot_glPushDebugGroup)
    if(NOT wanted IN_LIST names)
        message(FATAL_ERROR "${DLL} does not export ${wanted}")
    endif()
endforeach()
list(LENGTH names count)
message(STATUS "${DLL}: ${count} exports, all of the gl_ interface")
