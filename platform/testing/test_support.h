// Test support shared by every module's tests: readable QString failure messages, whole-file
// fixtures and scoped environment variables.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <optional>
#include <ostream>

// googletest prints a QString as its text (found by argument-dependent lookup).
void PrintTo(const QString &text, std::ostream *stream);

namespace testing_support {

// The whole content of a file; "<missing>" when it cannot be read, so a comparison fails visibly.
QByteArray readWholeFile(const QString &path);

// Bytes given as numbers 0-255, for binary fixtures written out byte by byte.
QByteArray bytes(std::initializer_list<int> values);

// Creates or replaces the file with exactly these bytes; false when it cannot be written.
bool writeWholeFile(const QString &path, const QByteArray &bytes);

// Sets an environment variable for the lifetime of a scope, then restores or removes it.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const char *name, const QByteArray &value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable &) = delete;
    ScopedEnvironmentVariable &operator=(const ScopedEnvironmentVariable &) = delete;

private:
    const char *name_;
    std::optional<QByteArray> previous_;
};

// A fresh account for tests that trash files: HOME and XDG_DATA_HOME point into a new home
// whose data folder does not exist yet (on the same file system as files made in it), and the
// current directory is a folder of its own, where a misplaced trash would show. Everything is
// restored when it goes.
class FreshHome
{
public:
    FreshHome();
    ~FreshHome();
    FreshHome(const FreshHome &) = delete;
    FreshHome &operator=(const FreshHome &) = delete;

    // False when the folders could not be made or entered.
    bool isValid() const { return valid_; }

    QTemporaryDir home;
    QTemporaryDir workingFolder;

private:
    ScopedEnvironmentVariable homeVariable_;
    ScopedEnvironmentVariable dataVariable_;
    QString previousFolder_;
    bool valid_ = false;
};

// Files in a fresh temporary folder; calls without a name use the default name.
class TemporaryFiles
{
public:
    explicit TemporaryFiles(const QString &defaultName = QStringLiteral("file"));

    QString path(const QString &name = QString()) const;
    // Writes the bytes (the test fails when it cannot) and returns the file's path.
    QString write(const QByteArray &bytes, const QString &name = QString()) const;
    QByteArray contents(const QString &name = QString()) const;

    QTemporaryDir folder;

private:
    QString defaultName_;
};

} // namespace testing_support
