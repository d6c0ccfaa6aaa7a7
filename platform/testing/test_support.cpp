// Test support shared by every module's tests.
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Quotes the text, so an empty string or trailing spaces show plainly in a failure message.
void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace testing_support {

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    // char(value) keeps the low eight bits, so 200 becomes the byte 0xC8.
    for (int value : values)
        result.append(char(value));
    return result;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A write shorter than the data fails too, as it does under FileSizeLimit.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char *name, const QByteArray &value)
    : name_(name)
{
    // Only a set variable is remembered, so one set to an empty value is restored as empty, not
    // removed.
    if (qEnvironmentVariableIsSet(name))
        previous_ = qgetenv(name);
    qputenv(name, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    if (previous_)
        qputenv(name_, *previous_);
    else
        qunsetenv(name_);
}

// Member order matters: home exists before the variables take its path, and previousFolder_ is
// read before the body changes folder.
FreshHome::FreshHome()
    : homeVariable_("HOME", QFile::encodeName(home.path()))
    , dataVariable_("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")))
    , previousFolder_(QDir::currentPath())
{
    valid_ = home.isValid() && workingFolder.isValid() && QDir::setCurrent(workingFolder.path());
}

FreshHome::~FreshHome()
{
    // The folder is left here, before workingFolder is destroyed after this body.
    QDir::setCurrent(previousFolder_);
}

TemporaryFiles::TemporaryFiles(const QString &defaultName)
    : defaultName_(defaultName)
{}

QString TemporaryFiles::path(const QString &name) const
{
    return folder.filePath(name.isEmpty() ? defaultName_ : name);
}

QString TemporaryFiles::write(const QByteArray &bytes, const QString &name) const
{
    const QString filePath = path(name);
    // Failure is recorded but the path still returned, so the test goes on.
    EXPECT_TRUE(writeWholeFile(filePath, bytes)) << filePath.toStdString();
    return filePath;
}

QByteArray TemporaryFiles::contents(const QString &name) const
{
    return readWholeFile(path(name));
}

} // namespace testing_support
