# Runs the library generator twice into two fresh folders and compares the
# two trees file by file, byte for byte: the library is the same on every
# build machine and every run.
#   cmake -DGENERATOR=path -DWORK=folder -P generator_twice.cmake
foreach(var GENERATOR WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
foreach(run first second)
  execute_process(COMMAND "${GENERATOR}" "${WORK}/${run}" RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The ${run} run of the generator failed: ${result}")
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${WORK}/${run}" "${WORK}/${run}/*")
  list(SORT files)
  set(${run}_files "${files}")
endforeach()

list(LENGTH first_files count)
if(count EQUAL 0)
  message(FATAL_ERROR "The generator wrote no files")
endif()
if(NOT first_files STREQUAL second_files)
  message(FATAL_ERROR "The two runs wrote different file lists:\n${first_files}\n---\n${second_files}")
endif()

set(differing "")
foreach(file IN LISTS first_files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/first/${file}" "${WORK}/second/${file}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${file}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "These files differ between the two runs: ${differing}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "${count} files, the same in both runs")
