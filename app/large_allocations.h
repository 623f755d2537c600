#pragma once

namespace quillomar {

// Has the C library give every large block memory of its own, returned to
// the system when the block is freed, as it does at first. Before the window
// is first painted, Qt frees several large blocks (the icon's pixels handed
// to the window system, a font table read whole); glibc then raises the size
// it calls large to each of them, and the later blocks of that size are
// carved from the heap, whose freed memory stays resident. Fixing the size
// keeps some 0.4 MiB out of the peak. Does nothing outside glibc.
void KeepLargeAllocationsApart();

}  // namespace quillomar
