/*
 * Stateless helpers that build and delete picture paths in the build tree and edit a child's
 * environment in place, before it starts.
 */
#include "tests/support/x11_pictures.h"

#include "tests/support/test_util.h"

#include <QFile>

namespace test
{

QString pictureFolder()
{
    return binaryDir() + QStringLiteral("/test_artifacts/gui");
}

void removePictures(const QString& folder, const QStringList& names, const QStringList& themes)
{
    for (const QString& name : names)
    {
        // The three-argument arg() substitutes in one pass, so a "%1" inside a name stays literal;
        // a picture that doesn't exist is skipped silently.
        for (const QString& theme : themes)
            QFile::remove(QStringLiteral("%1/%2-%3.png").arg(folder, name, theme));
    }
}

void useX11Display(QProcessEnvironment* environment, const QString& display)
{
    // insert() replaces a platform already set, such as offscreen.
    environment->insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment->insert(QStringLiteral("DISPLAY"), display);
    environment->remove(QStringLiteral("QT_SCALE_FACTOR"));
}

}  // namespace test
