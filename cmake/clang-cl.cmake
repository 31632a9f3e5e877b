# Cross-compiling for Windows with MSVC's ABI: clang-cl and lld-link, with mingw-w64's headers,
# C runtime and import libraries standing in for MSVC's and the Windows SDK's, which Debian does
# not have; the programs run under Wine. Included by the toolchain files of the two targets after
# they set GRIDLET_MINGW_TRIPLE, GRIDLET_MSVC_TARGET and GRIDLET_WINE_NAMES. C programs link and
# run; C++ ones only where they need nothing of the C++ runtime (glload's library does not), as
# MSVC's C++ runtime is not here and mingw-w64's is GCC's ABI.
set(CMAKE_SYSTEM_NAME Windows)
if(GRIDLET_MINGW_TRIPLE MATCHES "^i686")
    set(CMAKE_SYSTEM_PROCESSOR X86)
    set(gridlet_machine x86)
else()
    set(CMAKE_SYSTEM_PROCESSOR AMD64)
    set(gridlet_machine x64)
endif()

find_program(GRIDLET_CLANG_CL NAMES clang-cl clang-cl-14 REQUIRED)
find_program(GRIDLET_LLD_LINK NAMES lld-link lld-link-14 REQUIRED)
find_program(GRIDLET_LLVM_LIB NAMES llvm-lib llvm-lib-14 REQUIRED)
find_program(GRIDLET_LLVM_RC NAMES llvm-rc llvm-rc-14 REQUIRED)
find_program(GRIDLET_LLVM_MT NAMES llvm-mt llvm-mt-14 REQUIRED)
find_program(GRIDLET_LLVM_NM NAMES llvm-nm llvm-nm-14 REQUIRED)
# GNU objdump reads a PE file whatever its ABI, in the form the tests read.
find_program(GRIDLET_OBJDUMP NAMES ${GRIDLET_MINGW_TRIPLE}-objdump REQUIRED)
set(CMAKE_C_COMPILER ${GRIDLET_CLANG_CL})
set(CMAKE_CXX_COMPILER ${GRIDLET_CLANG_CL})
set(CMAKE_C_COMPILER_TARGET ${GRIDLET_MSVC_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${GRIDLET_MSVC_TARGET})
set(CMAKE_LINKER ${GRIDLET_LLD_LINK} CACHE FILEPATH "")
set(CMAKE_AR ${GRIDLET_LLVM_LIB} CACHE FILEPATH "")
set(CMAKE_RC_COMPILER ${GRIDLET_LLVM_RC})
set(CMAKE_MT ${GRIDLET_LLVM_MT} CACHE FILEPATH "")
set(CMAKE_NM ${GRIDLET_LLVM_NM} CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${GRIDLET_OBJDUMP} CACHE FILEPATH "")

set(gridlet_mingw /usr/${GRIDLET_MINGW_TRIPLE})
file(GLOB gridlet_gcc_dirs LIST_DIRECTORIES true /usr/lib/gcc/${GRIDLET_MINGW_TRIPLE}/*-posix)
list(GET gridlet_gcc_dirs 0 gridlet_gcc)

# mingw-w64's headers parse only in clang's GNU dialect, and want the architecture macro that
# mingw-w64's own compiler predefines (_X86_ for i686). /GS- because mingw-w64's runtime has no
# __security_check_cookie; what the library needs of the C++ headers is libstdc++'s.
set(gridlet_flags "/clang:-fno-ms-compatibility /GS-")
if(gridlet_machine STREQUAL x86)
    string(APPEND gridlet_flags " /D_X86_=1")
endif()
foreach(directory ${gridlet_gcc}/include/c++ ${gridlet_gcc}/include/c++/${GRIDLET_MINGW_TRIPLE}
        ${gridlet_mingw}/include)
    string(APPEND gridlet_flags " /imsvc ${directory}")
endforeach()
# Flags given on the command line (-DCMAKE_C_FLAGS=...) would take the place of these, which
# every compilation needs: they go before them.
foreach(language C CXX)
    if(DEFINED CACHE{CMAKE_${language}_FLAGS})
        if(NOT CMAKE_${language}_FLAGS MATCHES "-fno-ms-compatibility")
            set(CMAKE_${language}_FLAGS "${gridlet_flags} ${CMAKE_${language}_FLAGS}" CACHE STRING "" FORCE)
        endif()
    else()
        set(CMAKE_${language}_FLAGS_INIT "${gridlet_flags}")
    endif()
endforeach()
set(CMAKE_RC_FLAGS_INIT "/I ${gridlet_mingw}/include")

# lld-link with mingw-w64's start-up objects and runtime in the place of
# MSVC's, which a program's objects would name (/nodefaultlib). The names a program links by
# (opengl32.lib, gdi32.lib) are mingw-w64's import libraries under the names MSVC gives them,
# in a folder of this build tree. The start-up code refers to GNU ld's __image_base__, which is
# MSVC's __ImageBase.
set(gridlet_libs ${CMAKE_BINARY_DIR}/mingw-w64-libs)
if(NOT EXISTS ${gridlet_libs}/kernel32.lib)
    file(MAKE_DIRECTORY ${gridlet_libs})
    file(GLOB gridlet_archives ${gridlet_mingw}/lib/lib*.a)
    foreach(archive IN LISTS gridlet_archives)
        get_filename_component(name ${archive} NAME)
        string(REGEX REPLACE "^lib(.*)\\.a$" "\\1.lib" name ${name})
        file(CREATE_LINK ${archive} ${gridlet_libs}/${name} SYMBOLIC)
    endforeach()
endif()
# clang-cl marks an object that uses floating point by a reference to _fltused, which only
# MSVC's runtime defines and nothing reads: any defined name does. On x86, GCC's objects have no
# safe exception-handler tables, which lld-link asks for there.
set(gridlet_image_base "/alternatename:__image_base__=__ImageBase /alternatename:_fltused=__ImageBase")
if(gridlet_machine STREQUAL x86)
    set(gridlet_image_base "/alternatename:__image_base__=___ImageBase /alternatename:__fltused=___ImageBase /safeseh:no")
endif()
# lld-link takes archives in any order, so the runtime goes with the start-up object.
set(gridlet_runtime mingw32.lib ${gridlet_gcc}/libgcc.a mingwex.lib msvcrt.lib kernel32.lib
    user32.lib advapi32.lib)
list(JOIN gridlet_runtime " " gridlet_runtime)
set(gridlet_link "/nodefaultlib /machine:${gridlet_machine} /libpath:${gridlet_libs} ${gridlet_image_base} ${gridlet_runtime}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${gridlet_link} /entry:mainCRTStartup ${gridlet_mingw}/lib/crt2.o")
set(gridlet_dll_entry DllMainCRTStartup)
if(gridlet_machine STREQUAL x86) # a __stdcall function's name, without the C prefix
    set(gridlet_dll_entry DllMainCRTStartup@12)
endif()
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${gridlet_link} /entry:${gridlet_dll_entry} ${gridlet_mingw}/lib/dllcrt2.o")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${CMAKE_SHARED_LINKER_FLAGS_INIT}")

# Libraries, headers and packages of the target only, and Wine to run its programs.
include(${CMAKE_CURRENT_LIST_DIR}/windows-target.cmake)
