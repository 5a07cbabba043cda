# The kit's screens drawn through the scripted backend into PNG shots; the screens_phaseplane_kit
# test compares them with their baselines (tools/screen_shots/screens).
add_executable(phaseplane_screens ${CMAKE_CURRENT_LIST_DIR}/phaseplane_screens.cpp)
target_link_libraries(phaseplane_screens PRIVATE phaseplane_shell phaseplane_kit platform_host)
set_target_properties(phaseplane_screens PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
