#include "client/ui/settings/field_snapshot.h"

#include "base/logging.h"
#include "common/ui/password_edit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

FieldSnapshot::FieldSnapshot(const QList<QWidget*>& fields) : fields_(fields) {}

FieldSnapshot::~FieldSnapshot() = default;

void FieldSnapshot::take()
{
    taken_ = current();
}

void FieldSnapshot::forget()
{
    taken_.reset();
}

bool FieldSnapshot::differs() const
{
    return !taken_.has_value() || *taken_ != current();
}

FieldSnapshot::Values FieldSnapshot::current() const
{
    Values values;
    for (QWidget* field : fields_)
    {
        // Passwords stay in buffers that are wiped when they go.
        if (auto* password = qobject_cast<PasswordEdit*>(field))
            values.passwords.append(password->password());
        else if (auto* edit = qobject_cast<QLineEdit*>(field))
            values.plain.append(edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(field))
            values.plain.append(combo->currentIndex());
        else if (auto* button = qobject_cast<QAbstractButton*>(field))
            values.plain.append(button->isChecked());
        else if (auto* spin = qobject_cast<QSpinBox*>(field))
            values.plain.append(spin->value());
        else
            NOTREACHED() << "No value known for" << field->objectName();
    }
    return values;
}
