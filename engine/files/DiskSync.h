#pragma once

namespace engine {

// Puts written files on disk off the event loop. A write has already made
// its new content the file's (the rename is done), so a crash of the app
// can no longer lose it; the sync only guards against the system going down
// before its own write-back, and a sync on the loop would hold every frame
// that stores a setting for milliseconds on a busy disk.
//
// Takes over `fd` (an open descriptor of the written file) and closes it
// once synced; what is still queued when the process exits is synced then.
void syncInBackground(int fd);

}  // namespace engine
