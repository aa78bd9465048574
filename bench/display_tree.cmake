# A frame step of a large display tree with running transitions.
add_executable(bench_display_tree ${CMAKE_CURRENT_LIST_DIR}/DisplayTreeBench.cpp)
target_link_libraries(bench_display_tree PRIVATE engine benchmark::benchmark project_warnings)
