#pragma once

#include <boost/thread/once.hpp>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define LM_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LM_THREAD_SANITIZER 1
#endif
#endif
#ifdef LM_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace kalvorrules_54_0 {

// boost::call_once(flag, setUp), with the ordering it gives shown to ThreadSanitizer.
// Boost.Thread keeps the flag's acquire and release inside libboost_thread, which is not
// instrumented, so the sanitizer would see what setUp wrote and what a later caller reads of it
// as unordered. Under the sanitizer the end of setUp releases the flag and every call acquires
// it after the once; elsewhere this is exactly boost::call_once.
template <class SetUp>
void callOnce(boost::once_flag& flag, SetUp setUp) {
#ifdef LM_THREAD_SANITIZER
  boost::call_once(flag, [&] {
    setUp();
    __tsan_release(&flag);
  });
  __tsan_acquire(&flag);
#else
  boost::call_once(flag, std::move(setUp));
#endif
}

}  // namespace kalvorrules_54_0
