#ifndef CLIENT_SETTINGS_SETTINGS_FILE_H
#define CLIENT_SETTINGS_SETTINGS_FILE_H

#include <QFileDevice>
#include <QString>

// Settings files are written by QSettings, which creates a new file with the process's umask
// (usually 0644) and keeps the mode of an existing one when it replaces it. Creating the empty
// file first with the mode we want, just before QSettings writes, is the one way to have the
// file private from its very first byte.
//
// Creates the folder that will hold |file_path| with |dir_mode| when it is missing (parents with
// their default mode), then the empty file with |file_mode| when it is missing. Failures are not
// reported here: the settings class then fails to write, as it would have anyway.
void prepareSettingsFile(const QString& file_path, QFileDevice::Permissions dir_mode,
                         QFileDevice::Permissions file_mode);

// rwx------ and rw-------: the modes of the user's own settings folder and files.
inline constexpr QFileDevice::Permissions kPrivateDirMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
inline constexpr QFileDevice::Permissions kPrivateFileMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

#endif  // CLIENT_SETTINGS_SETTINGS_FILE_H
