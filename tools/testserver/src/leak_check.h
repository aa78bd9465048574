#pragma once

// Pauses the leak checker of a sanitizer build on this thread while it is in
// scope: what is allocated meanwhile is never reported. Nothing in other
// builds.
#if defined(__SANITIZE_ADDRESS__)
#define TESTSERVER_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define TESTSERVER_LEAK_CHECK 1
#endif
#endif

#ifdef TESTSERVER_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace testserver {

class LeakCheckPaused {
public:
#ifdef TESTSERVER_LEAK_CHECK
  LeakCheckPaused() { __lsan_disable(); }
  ~LeakCheckPaused() { __lsan_enable(); }
#else
  LeakCheckPaused() = default;
#endif
  LeakCheckPaused(const LeakCheckPaused&) = delete;
  LeakCheckPaused& operator=(const LeakCheckPaused&) = delete;
};

}  // namespace testserver
