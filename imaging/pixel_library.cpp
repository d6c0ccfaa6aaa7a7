// imaging: loading the optional pixel-operation library.
#include "imaging/pixel_library.h"

#include "platform/forms/services.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// attempted records that loading was tried, so a missing library is not searched for again. handle
// then stays nullptr.
struct LoadedLibrary
{
    bool attempted = false;
    void *handle = nullptr;
};

// A function-local static holds one shared state for the whole process.
LoadedLibrary &loadedLibrary()
{
    static LoadedLibrary library;
    return library;
}

void *openLibrary()
{
    const QString folder = forms::services().executableFolder();
    // A relative folder would make dlopen resolve against the working directory.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return nullptr;
    const QString path = QDir(folder).filePath(QStringLiteral("libVxPixOp.so"));
    if (!QFileInfo(path).isFile())
        return nullptr;
    // RTLD_NOW resolves every symbol at load time, so a library with unresolved symbols fails here
    // rather than at its first call. RTLD_LOCAL keeps its symbols out of global lookup.
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace

void *pixelLibraryFunction(const char *name)
{
    LoadedLibrary &library = loadedLibrary();
    if (!library.attempted) {
        library.attempted = true;
        library.handle = openLibrary();
    }
    if (library.handle == nullptr)
        return nullptr;
    return dlsym(library.handle, name);
}

void forgetPixelLibrary()
{
    LoadedLibrary &library = loadedLibrary();
    if (library.handle != nullptr)
        dlclose(library.handle);
    // Resetting attempted makes the next pixelLibraryFunction call load again.
    library = LoadedLibrary();
}
