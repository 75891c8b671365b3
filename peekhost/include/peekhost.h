#pragma once
/* peekhost: hands a file path or an address to a web browser.
 *
 * Both functions take zero-terminated 8-bit strings, use the C calling
 * convention and are exported under their plain names. They keep nothing
 * between calls. */

#if defined(_WIN32)
#define PEEKHOST_CALL __cdecl
#if defined(PEEKHOST_BUILDING)
#define PEEKHOST_API __declspec(dllexport)
#else
#define PEEKHOST_API __declspec(dllimport)
#endif
#else
#define PEEKHOST_CALL
#define PEEKHOST_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Shows `path` in browser 1 or 2. Returns 1, or 0 when that browser is not
 * installed (no file-type command or desktop entry for it, or an unknown
 * browser number). */
PEEKHOST_API int PEEKHOST_CALL PreviewInBrowser(int browser, const char* path);

/* Opens `path` with the desktop's "open" action, normally in the default
 * browser. Returns a value above 32 on success and 32 or less on failure. */
PEEKHOST_API int PEEKHOST_CALL PreviewInDefaultBrowser(const char* path);

#ifdef __cplusplus
}
#endif
