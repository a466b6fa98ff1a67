#pragma once

// MORV_ADRESSPRUEFUNG: built with the address sanitizer (GCC says so by a macro, clang by a feature).
#if defined(__SANITIZE_ADDRESS__)
#define MORV_ADRESSPRUEFUNG 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORV_ADRESSPRUEFUNG 1
#endif
#endif
