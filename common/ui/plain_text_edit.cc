#include "common/ui/plain_text_edit.h"

#include "base/threading/thread_checker.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

PlainTextEdit::PlainTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    // The editor sits in dialogs: Tab must take a keyboard user on to the buttons.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &PlainTextEdit::onTextChanged);
}

PlainTextEdit::~PlainTextEdit() = default;

void PlainTextEdit::setMaxLength(int max_length)
{
    DCHECK_ON_OBJECT_THREAD(this);
    max_length_ = max_length;
}

int PlainTextEdit::textLength() const
{
    // The document counts its final paragraph separator.
    return document()->characterCount() - 1;
}

int PlainTextEdit::freeLength() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    const QTextCursor cursor = textCursor();
    return max_length_ - textLength() + (cursor.selectionEnd() - cursor.selectionStart());
}

// static
int PlainTextEdit::cutLength(const QString& text, int available)
{
    if (available <= 0)
        return 0;
    if (available >= text.length())
        return int(text.length());
    return text.at(available - 1).isHighSurrogate() ? available - 1 : available;
}

void PlainTextEdit::onTextChanged()
{
    if (max_length_ < 0)
        return;

    const int length = textLength();
    const int excess = length - max_length_;
    if (excess <= 0)
        return;

    const int position = textCursor().position();
    int start;
    int end;
    if (excess <= position)
    {
        // What was just entered before the cursor.
        start = position - excess;
        end = position;
    }
    else
    {
        start = max_length_;
        end = length;
    }

    if (start > 0 && document()->characterAt(start - 1).isHighSurrogate())
        --start;

    // Joined to the entry's edit block, so that one undo takes back both the entry and the cut.
    QTextCursor cursor = textCursor();
    cursor.joinPreviousEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void PlainTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (max_length_ >= 0 && !isReadOnly())
    {
        int inserted = 0;
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (event->matches(QKeySequence::InsertParagraphSeparator) ||
            event->matches(QKeySequence::InsertLineSeparator))
        {
            inserted = 1;
        }
        else if (modifiers == Qt::ControlModifier)
        {
            inserted = 0;
        }
        else
        {
            const QString text = event->text();
            if (!text.isEmpty())
            {
                const QChar first = text.at(0);
                if (first.isPrint() || first.isHighSurrogate() || first == QLatin1Char('\t'))
                    inserted = int(text.length());
            }
        }

        if (freeLength() < inserted)
        {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (max_length_ < 0 || !source)
    {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }

    const int free = freeLength();
    if (free <= 0)
        return;

    // The text is read from the source once, and what is inserted is always a copy of it: the
    // clipboard's data may come from another program that serves it only once (one that quit
    // after copying), and the source cannot be read a second time.
    const QString text = source->text();
    QMimeData copy;
    copy.setText(text.left(cutLength(text, free)));
    QPlainTextEdit::insertFromMimeData(&copy);
}

void PlainTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const int available = freeLength() + event->replacementLength();
    if (max_length_ < 0 || available >= event->commitString().length())
    {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }

    QInputMethodEvent cut(event->preeditString(), event->attributes());
    const QString commit = event->commitString();
    cut.setCommitString(commit.left(cutLength(commit, available)), event->replacementStart(),
                        event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}
