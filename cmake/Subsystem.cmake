# One static library a subsystem folder. Sources are globbed so that a new
# window or module needs no edit here: drop the .cpp/.h pair in the folder.
#
#   lngsim_subsystem(core QT Core DEPS)                 -> target core
#   lngsim_subsystem(alarms_ui DIR ui QT Widgets DEPS framework) -> target alarms_ui
#
# Its sources take the precompiled header of their kind (Build_Speed.cmake):
# WIDGETS where the library links Qt Widgets, else CORE, or the one PCH names.
# UNITY: its sources are compiled a few at a time in one unit each (where
# their file-local names do not clash; a source whose do is marked
# SKIP_UNITY_BUILD_INCLUSION in its folder).
#
# A folder without sources yet becomes an INTERFACE library so that other
# targets can already name it.
function(lngsim_subsystem name)
  cmake_parse_arguments(S "UNITY" "DIR;PCH" "QT;DEPS" ${ARGN})
  if(NOT S_DIR)
    set(S_DIR .)
  endif()
  get_filename_component(dir "${CMAKE_CURRENT_SOURCE_DIR}/${S_DIR}" ABSOLUTE)
  file(GLOB srcs CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.qrc")
  set(qtlibs)
  foreach(q ${S_QT})
    list(APPEND qtlibs Qt6::${q})
  endforeach()
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX ".*\\.cpp$")
  if(cpps)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}" "${dir}")
    target_link_libraries(${name} PUBLIC ${qtlibs} ${S_DEPS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    if(NOT S_PCH)
      set(S_PCH CORE)
      if(Widgets IN_LIST S_QT)
        set(S_PCH WIDGETS)
      endif()
    endif()
    lngsim_precompile(${name} ${S_PCH})
    if(S_UNITY)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}" "${dir}")
    target_link_libraries(${name} INTERFACE ${qtlibs} ${S_DEPS})
  endif()
endfunction()

# One GoogleTest program a tests/<subsystem> folder: every test_*.cpp in it,
# on the tests' precompiled header (or the one PCH names).
# Widget tests run on the offscreen platform, so no display is needed.
function(lngsim_tests name)
  cmake_parse_arguments(T "" "FILTER;PCH" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE lngsim_all ${T_DEPS} testsupport GTest::gtest GTest::gmock)
  target_link_libraries(${name} PRIVATE Qt6::Test)
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  # The tests' precompiled header brings QtPrinters.h into every source.
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(${name} PRIVATE -include "${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h")
  else()
    if(NOT T_PCH)
      set(T_PCH TESTS)
    endif()
    lngsim_precompile(${name} ${T_PCH})
  endif()
  if(NOT T_FILTER)
    set(T_FILTER "*")
  endif()
  gtest_discover_tests(${name}
    TEST_FILTER "${T_FILTER}"
    WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LNGSIM_SOURCE_DIR=${CMAKE_SOURCE_DIR};LNGSIM_MODEL_LIBRARY=$<TARGET_FILE:lngmodel>"
    DISCOVERY_TIMEOUT 60)
endfunction()
