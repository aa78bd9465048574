# A frame of 300 icons with captions from the display tree, against bare cairo.
add_executable(render_bench ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp)
target_link_libraries(render_bench PRIVATE engine benchmark::benchmark PkgConfig::CAIRO fmt::fmt project_warnings)
