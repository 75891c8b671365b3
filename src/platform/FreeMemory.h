#pragma once

// Hands memory the program has freed back to the system where the C
// library keeps it for later (glibc keeps freed pieces of its heap until
// asked). Called after a large result or undo step is gone.
void ReleaseFreeMemory();
