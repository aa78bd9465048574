# Verifying live frames: the cost per frame of the check every frame passes.
glimmora_add_bench(bench_flatbuffers FlatBufferBench.cpp)
glimmora_flatbuffers(TARGET bench_flatbuffers SCHEMAS ${CMAKE_SOURCE_DIR}/tests/engine/codec/test_frame.fbs)
