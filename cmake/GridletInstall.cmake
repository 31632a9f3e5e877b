# Installs the project's programs.
include_guard(GLOBAL)

# Installs an executable to bin/. Against a shared glload it also gets a run path relative to
# its own location, so the installed tree works from any prefix without ldconfig; not when the
# library goes to a directory the system's linker searches anyway (a distribution's /usr).
function(gridlet_install_program target)
    list(FIND CMAKE_C_IMPLICIT_LINK_DIRECTORIES "${CMAKE_INSTALL_FULL_LIBDIR}" system_libdir)
    if(BUILD_SHARED_LIBS AND system_libdir EQUAL -1)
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
