cmake_minimum_required(VERSION 3.21)
# The floors of the source tree, checked from the includes of every file:
#   core/       the plant's logic: includes only headers of core/, Qt Core and
#               the standard library;
#   framework/  the panel kit: includes nothing of the subsystems' logic above
#               the network (instructor/, alarms/, lng/), nothing of a window
#               library (station/, panels/, trends/, testbench/, app/, any ui/).
#   network/    its files (a source and its header are one) stand on floors of
#               their own: none includes, straight or through others of the
#               folder, a header of a file that includes its own, so that no
#               two of them call into each other.
# A quoted include is looked up by its path in the folders that the build puts
# on the include path, so a header is taken as the one of that name anywhere in
# the tree.
#
#   cmake -DSOURCE_DIR=<tree> -DQTCORE_DIR=<Qt Core's header folder> -P check_floors.cmake
# Every include that breaks a floor is printed as "FLOOR: file: include"; the
# script then fails.
if(NOT SOURCE_DIR OR NOT QTCORE_DIR)
  message(FATAL_ERROR "check_floors: SOURCE_DIR and QTCORE_DIR are needed")
endif()

set(upper_folders instructor alarms lng station panels trends testbench app)

# Every header of the tree by its file name, with the folders that hold one.
file(GLOB_RECURSE all_headers RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h")
list(FILTER all_headers EXCLUDE REGEX "^(build|tests|bench|fuzz|\\.git)/")

foreach(h ${all_headers})
  get_filename_component(n "${h}" NAME)
  list(APPEND "where_${n}" "${h}")
endforeach()

function(header_places include out)
  get_filename_component(n "${include}" NAME)
  set(places)
  foreach(h ${where_${n}})
    if(h STREQUAL include OR h MATCHES "/${include}$")
      list(APPEND places "${h}")
    endif()
  endforeach()
  set(${out} "${places}" PARENT_SCOPE)
endfunction()

set(broken)

# core/: quoted includes inside core/, angle includes Qt Core or standard.
file(GLOB_RECURSE core_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.cpp")
foreach(f ${core_files})
  file(STRINGS "${SOURCE_DIR}/${f}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "include[ \t]*\"([^\"]+)\"")
      set(inc "${CMAKE_MATCH_1}")
      header_places("${inc}" places)
      set(inside FALSE)
      foreach(p ${places})
        if(p MATCHES "^core/")
          set(inside TRUE)
        endif()
      endforeach()
      if(NOT inside)
        list(APPEND broken "core: ${f}: \"${inc}\" is no header of core/")
      endif()
    elseif(line MATCHES "include[ \t]*<([^>]+)>")
      set(inc "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "^QtCore/" "" bare "${inc}")
      if(inc MATCHES "^[a-z_]+(\\.h)?$" AND NOT inc MATCHES "/")
        # the standard library (<vector>, <cstdint>, ...)
      elseif(NOT bare MATCHES "/" AND EXISTS "${QTCORE_DIR}/${bare}")
        # Qt Core
      else()
        list(APPEND broken "core: ${f}: <${inc}> is neither Qt Core nor the standard library")
      endif()
    endif()
  endforeach()
endforeach()

# framework/: no quoted include that only a folder above the kit holds.
file(GLOB_RECURSE kit_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/framework/*.h" "${SOURCE_DIR}/framework/*.cpp")
foreach(f ${kit_files})
  file(STRINGS "${SOURCE_DIR}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(line MATCHES "include[ \t]*\"([^\"]+)\"")
      set(inc "${CMAKE_MATCH_1}")
      header_places("${inc}" places)
      foreach(p ${places})
        string(REGEX MATCH "^[^/]+" top "${p}")
        if(top IN_LIST upper_folders OR p MATCHES "/ui/")
          list(APPEND broken "framework: ${f}: \"${inc}\" is ${p}, above the kit")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

# network/: the files' includes of one another form no circle. The files
# that include none of the others left, and those that none of the others
# left includes, are taken away in turn until no more can be; those left
# stand in a circle.
file(GLOB net_files RELATIVE "${SOURCE_DIR}/network" "${SOURCE_DIR}/network/*.h"
     "${SOURCE_DIR}/network/*.cpp")
set(net_rooms)
foreach(f ${net_files})
  get_filename_component(room "${f}" NAME_WE)
  list(APPEND net_rooms "${room}")
endforeach()
list(REMOVE_DUPLICATES net_rooms)
foreach(room ${net_rooms})
  set("uses_${room}")
  foreach(f "${room}.h" "${room}.cpp")
    if(NOT EXISTS "${SOURCE_DIR}/network/${f}")
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/network/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(line MATCHES "include[ \t]*\"([^\"/]+)\\.h\"")
        set(used "${CMAKE_MATCH_1}")
        if(NOT used STREQUAL room AND used IN_LIST net_rooms)
          list(APPEND "uses_${room}" "${used}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
set(left ${net_rooms})
set(taken TRUE)
while(taken)
  set(taken FALSE)
  foreach(room ${left})
    set(below TRUE)   # it uses none of those left
    set(unused TRUE)  # none of those left uses it
    foreach(other ${left})
      if(other IN_LIST "uses_${room}")
        set(below FALSE)
      endif()
      if(room IN_LIST "uses_${other}")
        set(unused FALSE)
      endif()
    endforeach()
    if(below OR unused)
      list(REMOVE_ITEM left "${room}")
      set(taken TRUE)
    endif()
  endforeach()
endwhile()
foreach(room ${left})
  set(ties)
  foreach(used ${uses_${room}})
    if(used IN_LIST left)
      list(APPEND ties "${used}")
    endif()
  endforeach()
  list(JOIN ties ", " ties)
  list(APPEND broken "network: network/${room} stands in a circle: it includes ${ties}")
endforeach()

if(broken)
  foreach(b ${broken})
    message("FLOOR: ${b}")
  endforeach()
  list(LENGTH broken n)
  message(FATAL_ERROR "${n} include(s) break a floor")
endif()
message("floors kept: ${SOURCE_DIR}")
