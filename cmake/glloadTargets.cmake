# The installed forms of glload: the shared library's targets (glload::glload, and on Windows
# glload::wgl) and the static library's (glload::glload_static, glload::wgl_static), from
# whichever of the two forms is installed in this prefix, or both. Where only the static library
# is, glload::glload and glload::wgl name it.
foreach(_glload_form shared static)
    if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/glloadTargets-${_glload_form}.cmake")
        include("${CMAKE_CURRENT_LIST_DIR}/glloadTargets-${_glload_form}.cmake")
    endif()
endforeach()
unset(_glload_form)
foreach(_glload_target glload wgl)
    if(NOT TARGET glload::${_glload_target} AND TARGET glload::${_glload_target}_static)
        add_library(glload::${_glload_target} ALIAS glload::${_glload_target}_static)
    endif()
endforeach()
unset(_glload_target)
