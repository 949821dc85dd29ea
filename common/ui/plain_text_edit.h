#ifndef COMMON_UI_PLAIN_TEXT_EDIT_H
#define COMMON_UI_PLAIN_TEXT_EDIT_H

#include <QPlainTextEdit>

// The multi-line field for comments and descriptions. It holds at most a given number of UTF-16
// code units, whichever way the text comes in (typing, pasting, dropping, input-method commits,
// setPlainText), and never splits a surrogate pair when it cuts. Tab moves the focus on instead
// of inserting a tab character.
//
// GUI thread only; owned by its Qt parent.
class PlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainTextEdit(QWidget* parent = nullptr);
    ~PlainTextEdit() override;

    // -1 means no limit. Text already longer is cut at its next change.
    void setMaxLength(int max_length);
    int maxLength() const { return max_length_; }

    // Code units that may still be entered: what the limit leaves, plus what the selection
    // would give back when replaced.
    int freeLength() const;

    // The number of code units of |text| to keep so that at most |available| are kept and a
    // surrogate pair is not split.
    static int cutLength(const QString& text, int available);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private Q_SLOTS:
    void onTextChanged();

private:
    int textLength() const;

    int max_length_ = -1;
};

#endif  // COMMON_UI_PLAIN_TEXT_EDIT_H
