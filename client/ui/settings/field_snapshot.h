#ifndef CLIENT_UI_SETTINGS_FIELD_SNAPSHOT_H
#define CLIENT_UI_SETTINGS_FIELD_SNAPSHOT_H

#include "base/crypto/secure_string.h"

#include <QList>
#include <QVariant>

#include <optional>

class QWidget;

// What a group of edit fields held when they were last loaded or saved, so that an edit the
// user takes back again is no edit. Knows line edits (a password edit by its password), combo
// boxes (the current entry), check boxes and spin boxes. GUI thread only; the fields must
// outlive it.
class FieldSnapshot
{
public:
    explicit FieldSnapshot(const QList<QWidget*>& fields);
    ~FieldSnapshot();

    // Remembers what the fields hold now.
    void take();
    // Nothing is known to be stored (a save failed part-way): the fields count as changed until
    // the next take().
    void forget();
    // Whether any field holds something other than at the last take().
    bool differs() const;

private:
    struct Values
    {
        QVariantList plain;
        QList<SecureString> passwords;
        bool operator==(const Values& other) const = default;
    };
    Values current() const;

    QList<QWidget*> fields_;
    std::optional<Values> taken_;

    Q_DISABLE_COPY(FieldSnapshot)
};

#endif  // CLIENT_UI_SETTINGS_FIELD_SNAPSHOT_H
