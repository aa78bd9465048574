# The app's start-up to the main lobby on the real clock against the in-process test server.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup/StartupBench.cpp)
add_dependencies(bench_startup app_artwork)
target_link_libraries(bench_startup PRIVATE shell_options system_shell engine testserver_lib project_warnings)
target_compile_definitions(bench_startup PRIVATE GLIMMORA_APP_RESOURCE_DIR="${GLIMMORA_APP_RESOURCE_DIR}")
