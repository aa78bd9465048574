# Loopback throughput of the engine's HTTP and WebSocket clients.
add_executable(bench_net net/NetBench.cpp)
target_link_libraries(bench_net PRIVATE system_services engine testserver_lib CURL::libcurl benchmark::benchmark project_warnings)
