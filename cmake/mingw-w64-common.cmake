# The part of the mingw-w64 toolchains that both processors share; the including file sets CMAKE_SYSTEM_PROCESSOR.
# The posix thread model is the one whose libstdc++ has std::mutex and std::thread; everything is linked statically
# so that the programs run without the compiler's DLLs.
set(CMAKE_SYSTEM_NAME Windows)

set(MORVEX_MINGW_PREFIX ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
# The build machine's own prefix: the toolchain's Windows side lives under it, and so do the header-only libraries
# that serve both sides (cmake/HeaderOnlyLibraries.cmake).
set(MORVEX_HOST_PREFIX /usr)
set(CMAKE_C_COMPILER ${MORVEX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MORVEX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MORVEX_MINGW_PREFIX}-windres)

# Libraries, headers and packages come from the Windows side only, never from the Linux system; programs from the
# Linux system. The Windows side is the toolchain's own folder and the prefixes in MORVEX_WINDOWS_PREFIXES: the Windows
# builds of Qt and libjpeg that scripts/build-qt-windows and scripts/build-jpeg-windows make.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MORVEX_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH ${MORVEX_HOST_PREFIX}/${MORVEX_MINGW_PREFIX} ${MORVEX_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The tests run under Wine on Linux (scripts/test-windows names a runner of its own).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
