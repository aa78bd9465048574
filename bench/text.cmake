# Text layout, text images with effects and the blur.
add_executable(text_bench ${CMAKE_CURRENT_LIST_DIR}/TextBench.cpp)
target_link_libraries(text_bench PRIVATE engine benchmark::benchmark project_warnings)
