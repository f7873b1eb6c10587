#pragma once
// Files that are only half written: a program ended by a signal removes them,
// as the streams that made them would have done had they been freed.

// Registers a new file; a name longer than the slots hold is not registered.
void AddPendingFile(const char* Path) noexcept;
// The file was moved into place or removed.
void RemovePendingFile(const char* Path) noexcept;
// Removes every registered file; safe inside a signal handler.
void DeletePendingFiles() noexcept;
// SIGINT, SIGTERM and SIGHUP delete the pending files, then end the program
// as the signal would have.
void DeletePendingFilesOnSignals();
