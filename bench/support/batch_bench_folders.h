// What the batch benchmarks share: their command line <source folder> <target folder>, the JPEGs
// of the source folder they convert, and the peak memory they report.
#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>

#include <sys/resource.h>

struct BatchBenchFolders
{
    QDir source;
    QDir target;
    // Where the program's own files (its INI) go, so no run sees another run's settings.
    std::unique_ptr<QTemporaryDir> programFolder;
    // Absolute paths, in name order.
    QStringList pictures;
};

// Prints the usage or the reason and gives nothing when the arguments do not name a source
// folder and a target folder that can be made. Sets the offscreen platform unless the caller's
// environment chose one, so call it before the application object is made.
inline std::optional<BatchBenchFolders> batchBenchFolders(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <target folder>\n", argv[0]);
        return std::nullopt;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BatchBenchFolders folders;
    folders.source = QDir(QString::fromLocal8Bit(argv[1]));
    folders.target = QDir(QString::fromLocal8Bit(argv[2]));
    folders.programFolder = std::make_unique<QTemporaryDir>();
    if (!folders.source.exists() || !QDir().mkpath(folders.target.path()) ||
        !folders.programFolder->isValid()) {
        std::fprintf(stderr, "no such source folder, or the target folder cannot be made\n");
        return std::nullopt;
    }
    for (const QString &name :
         folders.source.entryList({"*.jpg", "*.jpeg"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        folders.pictures.append(folders.source.absoluteFilePath(name));
    return folders;
}

// The process's peak resident memory so far.
inline double peakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}
