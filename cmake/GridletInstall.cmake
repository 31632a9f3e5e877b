# Installs the project's programs.
include_guard(GLOBAL)

# Installs an executable to bin/. Against a shared glload it also gets a run path relative to
# its own location, so the installed tree works from any prefix without ldconfig.
function(gridlet_install_program target)
    if(BUILD_SHARED_LIBS)
        if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
            set(rpath "${CMAKE_INSTALL_LIBDIR}")
        else()
            file(RELATIVE_PATH to_lib "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_LIBDIR}")
            set(rpath "$ORIGIN/${to_lib}")
        endif()
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "${rpath}")
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
