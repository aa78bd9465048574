# Rows inserted into a scroll view: the per-row cost of a long list against a short one.
add_executable(bench_list_insert ${CMAKE_CURRENT_LIST_DIR}/lists/ListInsertBench.cpp)
target_link_libraries(bench_list_insert PRIVATE engine benchmark::benchmark project_warnings)
