#pragma once

// The process's resident memory in MiB, from /proc/self/status: "VmHWM" at its highest,
// "VmRSS" now.
double ProcMiB(const char *field);
// Starts the highest mark anew from the present use.
void ResetPeakMemory();
