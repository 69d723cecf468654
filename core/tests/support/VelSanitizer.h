// Whether this test binary was built with AddressSanitizer (the sanitizer suite builds ASan and UBSan
// together). Tests that take the fault signals or fault on purpose skip themselves there: the
// sanitizers own those signals and stop at the deliberate fault.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define VEL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEL_UNDER_SANITIZER 1
#endif
#endif

#ifdef VEL_UNDER_SANITIZER
#define VEL_SKIP_UNDER_SANITIZER(why) GTEST_SKIP() << "not under the sanitizers: " << why
#else
#define VEL_SKIP_UNDER_SANITIZER(why) static_cast<void>(0)
#endif
