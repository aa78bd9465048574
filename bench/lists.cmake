# Rows inserted into a scroll view: the per-row cost of a long list against a short one.
add_executable(bench_list_insert ${CMAKE_CURRENT_LIST_DIR}/lists/ListInsertBench.cpp)
target_link_libraries(bench_list_insert PRIVATE engine benchmark::benchmark project_warnings)

# The lobby's games list of 4,000 entries beside a bare scroll view holding what it shows.
add_executable(bench_games_list ${CMAKE_CURRENT_LIST_DIR}/lists/GamesListBench.cpp)
target_link_libraries(bench_games_list PRIVATE lobby engine benchmark::benchmark project_warnings)

# A list that makes only its rows in view, of 100 and of 100,000 rows: opening, a drag of a screen,
# a jump to the end and back, and the display objects alive at once.
add_executable(bench_row_window ${CMAKE_CURRENT_LIST_DIR}/lists/RowWindowBench.cpp)
target_link_libraries(bench_row_window PRIVATE system_services engine benchmark::benchmark project_warnings)
