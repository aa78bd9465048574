#include "engine/credentials/PrivateFile.h"

#include <sys/stat.h>

namespace engine {

bool writePrivateFile(std::string_view name, std::string_view data, BaseDir base) {
    // The temporary file of the atomic write is created under this mask, so
    // the content is never readable by others, not even before the rename.
    // Everything runs on the one event loop, so no other file is created
    // under the narrowed mask by accident.
    ::mode_t previous = ::umask(077);
    bool ok = files().write(name, data, base);
    ::umask(previous);
    if (ok) {
        if (auto path = files().pathFor(name, base)) ::chmod(path->c_str(), 0600);
    }
    return ok;
}

}  // namespace engine
