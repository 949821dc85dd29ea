#ifndef CLIENT_UI_FILE_TRANSFER_FILE_NAME_VALIDATOR_H
#define CLIENT_UI_FILE_TRANSFER_FILE_NAME_VALIDATOR_H

#include <QValidator>

// Refuses any text holding a character that file names may not contain, so the name editor
// keeps its text unchanged when such a character is typed or pasted, and says so through
// sig_invalidNameEntered. Empty text passes: the panel rejects empty names when committing.
//
// GUI thread only; a child of its editor.
class FileNameValidator final : public QValidator
{
    Q_OBJECT

public:
    explicit FileNameValidator(QObject* parent = nullptr);
    ~FileNameValidator() override;

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

Q_SIGNALS:
    void sig_invalidNameEntered() const;
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_NAME_VALIDATOR_H
