#ifndef BASE_UPDATE_UPDATE_INFO_H
#define BASE_UPDATE_UPDATE_INFO_H

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVersionNumber>

#include <optional>

// What one update check found: whether a release is offered for this system and, when it is,
// where its package lies and how to verify it. A plain value; it crosses threads in queued
// signals, so it is a registered meta-type.
//
// The static functions read the update server's two signed documents: the rules file of a
// channel (which version a client should move to) and the manifest of a release (its package
// files). Both refuse anything malformed with a logged reason and no value. Any thread.
struct UpdateInfo
{
    // True only when a manifest was accepted and it names a package file for this system;
    // every other field is empty otherwise.
    bool has_update = false;
    QVersionNumber version;
    QString description;
    QString url;
    QString sha256;  // 64 lower-case hexadecimal digits
    QString format;  // "deb", "rpm" or whatever the manifest names

    static constexpr qsizetype kMaxDescriptionLength = 4096;
    static constexpr qsizetype kMinUrlLength = 10;
    static constexpr qsizetype kMaxUrlLength = 256;

    // The version a client at |current| should move to: no value when the rules are unusable,
    // a null version when no rule names |current|.
    static std::optional<QVersionNumber> targetVersion(const QByteArray& rules,
                                                       const QVersionNumber& current);

    // The release's package for |package|/|os|/|arch|, preferring an entry of |format| (may be
    // empty): no value when the manifest is refused, a value without an update when the release
    // has no files for this system.
    static std::optional<UpdateInfo> fromManifest(const QByteArray& manifest,
                                                  const QString& package, const QString& os,
                                                  const QString& arch, const QString& format);

    // The leading run of decimal segments joined by '.'; anything after them is ignored
    // ("3.7.0-rc1" is 3.7.0). A text that does not begin with a digit gives the null version.
    static QVersionNumber parseVersion(QStringView text);
};

Q_DECLARE_METATYPE(UpdateInfo)

#endif  // BASE_UPDATE_UPDATE_INFO_H
