# CLI11 and nlohmann-json are header-only. A native build takes Debian's packages as they are. A cross build for
# Windows searches only the Windows side, which has neither: there the same headers are copied from the build
# machine's prefix (MORVEX_HOST_PREFIX, set by the toolchain) into the build folder (never the machine's whole include
# folder, whose C library headers are Linux's) and offered under the packages' own target names.

function(morvex_header_only_library target header)
  if(TARGET ${target})
    return()
  endif()
  find_path(_morvex_header_root ${header} PATHS ${MORVEX_HOST_PREFIX}/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT _morvex_header_root)
    message(FATAL_ERROR "${header} is missing on the build machine (scripts/install-deps build installs it)")
  endif()
  get_filename_component(_folder ${header} DIRECTORY)
  set(_copy ${CMAKE_BINARY_DIR}/header-only)
  file(COPY ${_morvex_header_root}/${_folder} DESTINATION ${_copy})
  unset(_morvex_header_root CACHE)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${_copy})
endfunction()

macro(morvex_find_cli11)
  if(CMAKE_CROSSCOMPILING)
    morvex_header_only_library(CLI11::CLI11 CLI/CLI.hpp)
  else()
    find_package(CLI11 CONFIG REQUIRED)
  endif()
endmacro()

macro(morvex_find_nlohmann_json)
  if(CMAKE_CROSSCOMPILING)
    morvex_header_only_library(nlohmann_json::nlohmann_json nlohmann/json.hpp)
  else()
    find_package(nlohmann_json 3 REQUIRED)
  endif()
endmacro()
