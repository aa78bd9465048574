# A large heartbeat reply applied through its steps beside a bare parse.
add_executable(bench_heartbeat ${CMAKE_CURRENT_LIST_DIR}/heartbeat/HeartbeatBench.cpp)
target_link_libraries(bench_heartbeat PRIVATE system_screens engine testserver_lib project_warnings)
target_compile_definitions(bench_heartbeat PRIVATE GLIMMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
