#ifndef TESTS_SUPPORT_X11_PICTURES_H
#define TESTS_SUPPORT_X11_PICTURES_H

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace test
{

// The set-up the picture tests share: the folder of the build tree where they leave their
// pictures for people to look at, and the environment of a child that draws on a real X server.

// test_artifacts/gui in the build tree (not made here).
QString pictureFolder();

// Removes <folder>/<name>-<theme>.png for each of |names| and |themes|, so that only a picture of
// this run can pass.
void removePictures(const QString& folder, const QStringList& names,
                    const QStringList& themes = {QStringLiteral("light"), QStringLiteral("dark")});

// Points |environment| at the X server |display|: the xcb platform, and no scale factor a
// caller's environment may carry.
void useX11Display(QProcessEnvironment* environment, const QString& display);

}  // namespace test

#endif  // TESTS_SUPPORT_X11_PICTURES_H
