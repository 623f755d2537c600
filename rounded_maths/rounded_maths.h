#pragma once
// The elementary functions the drawings and the apparent dip use, correctly
// rounded: each gives the double nearest the exact value. The C library's
// are not: glibc's differ from it by an ulp for about one argument in a
// thousand (its hypot for one in 150), and differently on a processor with
// fused multiply-add, which it picks at run time; the browser's (musl's) for
// several in a hundred. These are computed with the four operations and the
// square root alone, which IEEE 754 rounds the same everywhere, so a table
// gives the very same bytes on every machine and in the browser.
//
// Each is rounded from a value within 2^-60 of the exact one when that
// decides it, else from one within about 2^-100: it could round the wrong
// way only for an argument within 2^-100 of halfway between two doubles.

namespace quillomar {

// Of an angle in radians. Beyond 2^20 radians, the C library's.
double RoundedSin(double radians);
double RoundedCos(double radians);
double RoundedTan(double radians);

// In radians.
double RoundedAtan(double x);
double RoundedAtan2(double y, double x);

// The length of (x, y), without overflow.
double RoundedHypot(double x, double y);

}  // namespace quillomar
