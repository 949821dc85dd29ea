#ifndef BASE_PRIVATE_DIRECTORY_H
#define BASE_PRIVATE_DIRECTORY_H

#include <QString>

// Creates |path| (not its parents) with mode 0700 if it is missing. True when it is then a real
// directory, not a link, owned by |uid| and closed to everyone else; a directory of |uid| that
// others could enter is tightened to 0700. Meant for folders in places every user can write to
// (the temporary directory), where someone else may have made the name first.
bool makePrivateDirectory(const QString& path, uint uid);

// Creates |path| with every missing parent, each made with mode 0700; folders that exist are
// left as they are. True when |path| is then a directory. Logs nothing, so that logging can use
// it for its own folder.
bool makePrivatePath(const QString& path);

#endif  // BASE_PRIVATE_DIRECTORY_H
