cmake_minimum_required(VERSION 3.21)
# Runs check_floors.cmake on the small tree bad_tree/, whose every include
# but the kept ones breaks a floor, and passes only when the check fails and
# names each break.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_LIST_DIR}/bad_tree -DQTCORE_DIR=${QTCORE_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_floors.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the broken tree passed:\n${out}")
endif()
foreach(expected
    "core: core/Logic.cpp: \"AlarmTable.h\" is no header of core/"
    "core: core/Logic.cpp: <QWidget> is neither Qt Core nor the standard library"
    "framework: framework/Kit.cpp: \"AlarmTable.h\" is alarms/AlarmTable.h, above the kit"
    "framework: framework/Kit.cpp: \"Host.h\" is station/Host.h, above the kit"
    "network: network/Receive stands in a circle: it includes Sends"
    "network: network/Sends stands in a circle: it includes Receive")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not named: ${expected}\n${out}")
  endif()
endforeach()
foreach(kept "Logic.h" "<QString>" "<cstdint>" "Kit.cpp: <QWidget>" "network/Marks"
        "network/Setup" "includes Sends, Marks")
  string(FIND "${out}" "${kept}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "a kept include was named: ${kept}\n${out}")
  endif()
endforeach()
message("every break named")
