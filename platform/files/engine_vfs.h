#pragma once
// The engine's way to the system's files: the system's own layer, with one correction.
// A read that the device refuses (EIO and its like) is given by the system's layer a
// code that the engine then reports as a damaged file; it is an I/O error, and is
// reported as one, so that a failing disk or share is not taken for a damaged file.
// Reads that a test makes fail (FaultInjection) fail here, as the device's would.

namespace files {

// The name of this layer for sqlite3_open_v2; every connection of the program opens
// its files through it.
const char* engineVfs();

}  // namespace files
