// Which code the encoder's hot loops run: AVX2 where the processor has it, or portable code (what a
// processor without AVX2 runs; on x86-64 its palette contest uses SSE2, which every such processor has).
// Both give the same bytes; the portable code can be forced to measure or check it on a machine with AVX2.
#pragma once

namespace capture {

// Plain is the loops in plain C++ that processors with neither SSE2 nor AVX2 run; never chosen on x86-64,
// it can be asked for to check it there.
enum class Kernel { Portable, Avx2, Plain };

// "AVX2", "portable" or "plain", for messages.
const char* KernelName(Kernel kernel);

// True when the processor (and this build) can run the AVX2 code.
bool Avx2Available();

// AVX2 where available, unless the environment variable PELORA_GIF_PORTABLE is set to anything but "0".
Kernel DefaultKernel();

// `wanted`, or the portable code where AVX2 is wanted but not available. (Plain and portable are the same
// code where the build has no SSE2.)
Kernel UsableKernel(Kernel wanted);

}  // namespace capture
