# The kit's screens drawn through the scripted backend into PNG shots, to look at.
add_executable(phaseplane_screens ${CMAKE_CURRENT_LIST_DIR}/phaseplane_screens.cpp)
target_link_libraries(phaseplane_screens PRIVATE phaseplane_shell phaseplane_kit platform_host)
set_target_properties(phaseplane_screens PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME phaseplane_screens
  COMMAND phaseplane_screens --keys ${CMAKE_CURRENT_LIST_DIR}/phaseplane_screens.keys
          --shots ${CMAKE_BINARY_DIR}/tests/phaseplane_shots
  WORKING_DIRECTORY ${CONTROLLAB_BIN_DIR})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/phaseplane_shots)
