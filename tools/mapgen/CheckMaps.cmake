# Regenerates LAYOUT with the seed of maps/README.md and compares it with the committed file, then
# generates a few other seeds, which must succeed (the generator checks its own layouts).
set(fresh "${WORK}/${LAYOUT}.fresh.bwmap")
execute_process(COMMAND "${GENERATOR}" --layout ${LAYOUT} --seed 1 --out "${fresh}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "brivane-mapgen failed for ${LAYOUT}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${fresh}" "${COMMITTED}" RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from what the generator makes; regenerate it (maps/README.md)")
endif()
foreach(seed 2 3 4 5 6 7 8 9 10 11 12 13)
  execute_process(COMMAND "${GENERATOR}" --layout ${LAYOUT} --seed ${seed} --out "${WORK}/${LAYOUT}.${seed}.bwmap"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "brivane-mapgen failed for ${LAYOUT} seed ${seed}")
  endif()
endforeach()
