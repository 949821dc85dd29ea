#ifndef COMMON_UI_LIBRARY_VERSIONS_H
#define COMMON_UI_LIBRARY_VERSIONS_H

#include <QList>
#include <QPair>
#include <QString>

// Name and version of each library the program is built with, for the About box: the version
// the library reports at run time where it has a call for it, else the compiled-in one.
QList<QPair<QString, QString>> libraryVersions();

// The licence under which the installed libavformat was built (Debian's build decides it);
// empty when it cannot be loaded.
QString libavformatLicense();

#endif  // COMMON_UI_LIBRARY_VERSIONS_H
