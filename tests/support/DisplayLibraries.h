// Keeps every shared library loaded so far in memory to the end of the process. The display's
// drivers are loaded and unloaded on the fly, and leaks made inside a library that is gone
// can be neither named nor suppressed; pinned, they show under their names and the
// suppressions in tests/support/leaks.supp match them, while our own code stays checked.
#pragma once

#include <dlfcn.h>
#include <link.h>

namespace support {

inline void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace support
