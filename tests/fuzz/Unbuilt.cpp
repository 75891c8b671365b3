// The one source of the window-layer targets in the sanitized build, which
// exist there only to receive the source folders' files and are never built.
