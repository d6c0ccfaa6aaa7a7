/*
 * Checks the path helpers through tables of inputs and expected outputs; all but GetFileNamePart
 * map one QString to another. In every case only '/' separates path elements, and a backslash is
 * an ordinary character of a name.
 */
#include "common/paths.h"

#include <gtest/gtest.h>

namespace {

struct PathCase
{
    QString path;
    QString expected;
};

void expectEach(QString (*function)(const QString &), const std::vector<PathCase> &cases)
{
    for (const PathCase &c : cases)
        EXPECT_EQ(function(c.path), c.expected) << "path: '" << c.path.toStdString() << "'";
}

TEST(AddBackslash, TrimsBlanksAndAppendsOneSlash)
{
    // Blanks are trimmed first, so all-blank input gives "" and no slash is added.
    expectEach(AddBackslash, {
                                 {"", ""},
                                 {"   ", ""},
                                 {" /home/x ", "/home/x/"},
                                 {"/home/x/", "/home/x/"},
                                 {"/", "/"},
                                 {"a\\b", "a\\b/"}, // a backslash is part of the name
                                 {"a\\", "a\\/"},
                                 {"\tx", "\tx/"}, // only blanks are trimmed
                             });
}

TEST(WithTrailingSlash, KeepsThePathAsItIsAndAppendsOneSlash)
{
    // Nothing is trimmed: empty input stays empty, while a lone blank counts as a path and gets
    // its slash.
    expectEach(WithTrailingSlash, {
                                      {"", ""},
                                      {" ", " /"},
                                      {"/src/Urlaub ", "/src/Urlaub /"},
                                      {" /home/x/", " /home/x/"},
                                      {"/", "/"},
                                  });
}

TEST(RemoveTrailingSlash, RemovesOneSlashFromLongerPaths)
{
    // One slash is removed per call, and the root "/" is kept.
    expectEach(RemoveTrailingSlash, {
                                        {"/home/", "/home"},
                                        {"/", "/"},
                                        {"", ""},
                                        {"a//", "a/"},
                                        {"a\\", "a\\"},
                                        {"a", "a"},
                                    });
}

TEST(GetFolderPart, CutsAtTheLastSlash)
{
    // Without any slash the whole path comes back, while "/x.jpg" gives "" because the cut falls
    // at the root.
    expectEach(GetFolderPart, {
                                  {"/home/a/x.jpg", "/home/a"},
                                  {"/x.jpg", ""},
                                  {"x.jpg", "x.jpg"},
                                  {"a/b/", "a/b"},
                                  {"a\\b.jpg", "a\\b.jpg"},
                                  {"", ""},
                              });
}

TEST(GetFileNamePart, TakesTheTextAfterTheLastSlash)
{
    struct Case
    {
        QString path;
        bool stripTrailingSlash;
        QString expected;
    };
    // Stripping removes only one trailing slash, so "b//" still ends in a slash and gives "".
    const Case cases[] = {
        {"/home/a/b.txt", false, "b.txt"},
        {"/home/a/b/", false, ""},
        {"/home/a/b/", true, "b"},
        {"/home/a/b//", true, ""},
        {"b.txt", false, "b.txt"},
        {"dir\\b.txt", false, "dir\\b.txt"},
        {"/", true, ""},
        {"", false, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetFileNamePart(c.path, c.stripTrailingSlash), c.expected)
            << c.path.toStdString() << " strip " << c.stripTrailingSlash;
}

TEST(GetFileTitle, DropsTheLastExtensionOfTheName)
{
    // A dot in a folder name never counts, and a name that is only ".ini" has an empty title.
    expectEach(GetFileTitle, {
                                 {"/home/a/b.c.jpg", "b.c"},
                                 {"/home/dir.x/file", "file"},
                                 {"/home/a/.ini", ""},
                                 {"name.", "name"},
                                 {"name", "name"},
                                 {"a\\b.c", "a\\b"},
                             });
}

TEST(GetExtension, LooksOnlyAtTheLastElement)
{
    // ".ini" counts as the extension "ini", and "a.b\c" gives "b\c" because the backslash
    // separates nothing.
    expectEach(GetExtension, {
                                 {"/home/dir.x/file", ""},
                                 {"a.tar.gz", "gz"},
                                 {"name.", ""},
                                 {"/home/a/B.JPG", "JPG"},
                                 {".ini", "ini"},
                                 {"a.b\\c", "b\\c"},
                                 {"", ""},
                             });
}

TEST(RemoveExtension, KeepsDotsOfFolders)
{
    // ".ini" becomes "" here too, while the dot in the folder "dir.x" is kept.
    expectEach(RemoveExtension, {
                                    {"/home/dir.x/file", "/home/dir.x/file"},
                                    {"/home/a/b.c.jpg", "/home/a/b.c"},
                                    {".ini", ""},
                                    {"/t/home/a/x.JPG", "/t/home/a/x"},
                                    {"name", "name"},
                                });
}

} // namespace
